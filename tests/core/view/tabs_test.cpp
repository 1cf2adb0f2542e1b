// The three tabs and their screens: what each opens and closes, the pages it
// shows, and the wait while the interstitial is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "almanac/documents/covered_months.h"
#include "core/registry/LevelLoader.h"
#include "tests/core/support/document_files.h"
#include "tests/core/support/started_app.h"

namespace {

const char* const signs[] = {"mesh",  "vrishabha", "mithun",   "karka", "simha",  "kanya",
                             "thula", "vrichika",  "dhanu",    "makara", "kumba", "meena"};

std::string forecastFile(const std::string& sign) { return "Rashifal/" + almanac::forecastName(sign) + ".xml"; }

std::string expectedForecast(const std::string& sign) {
    return expected::forecastPage(document_files::allRecordsMarkup(forecastFile(sign)));
}

void expectTabs(const StartedApp& app, int panchangam, int festivals, int rasiphalam) {
    EXPECT_EQ(app.placedLook("panchang_mc"), panchangam);
    EXPECT_EQ(app.placedLook("festivalsBtn"), festivals);
    EXPECT_EQ(app.placedLook("Rasipal_Mc"), rasiphalam);
}

void expectSelectedSign(const StartedApp& app, const std::string& selected) {
    platform::Symbol* screen = app.forecastScreen();
    ASSERT_NE(screen, nullptr);
    for (const char* sign : signs)
        EXPECT_EQ(screen->childAs<platform::Symbol>(std::string("J_") + sign)->look(), sign == selected ? 2 : 1) << sign;
}

struct FestivalCase {
    int year, month;
    std::string list;
    int title;
};

TEST(Tabs, FestivalsShowTheShownMonthsList) {
    const FestivalCase cases[] = {
        {2024, 11, "DecemberF_2024", 1},
        {2025, 3, "AprialF_2025", 5},
        {2026, 2, "MarchF_2026", 16},
        {2026, 11, "DecemberF_2026", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        StartedApp app(c.year, c.month, 9);
        ASSERT_TRUE(app.tapPlaced("festivalsBtn"));
        expectTabs(app, 1, 2, 1);
        ASSERT_EQ(app.platform.liveWebViews().size(), 1u);
        EXPECT_EQ(app.contentAt(festivalRect),
                  expected::festivalPage(document_files::firstRecordMarkup("Months/" + c.list + ".xml")));
        EXPECT_EQ(app.view.xmlContent, LevelLoader::lookup(std::string(1, char(c.list[0] - 'A' + 'a')) + c.list.substr(1)));
        platform::Symbol* screen = app.festivalScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->x(), 0);
        EXPECT_EQ(screen->y(), 100);
        EXPECT_EQ(screen->childAs<platform::Symbol>("monthName")->look(), c.title);
    }
}

TEST(Tabs, RasiphalamOpensOnMeshFor2025WhateverMonthIsShown) {
    StartedApp app(2026, 5, 10);
    ASSERT_TRUE(app.tapPlaced("Rasipal_Mc"));
    expectTabs(app, 1, 1, 2);
    ASSERT_EQ(app.platform.liveWebViews().size(), 1u);
    EXPECT_EQ(app.contentAt(forecastRect), expectedForecast("mesh"));
    expectSelectedSign(app, "mesh");
    EXPECT_EQ(app.forecastScreen()->x(), 0);
    EXPECT_EQ(app.forecastScreen()->y(), 100);
}

TEST(Tabs, EverySignButtonShowsItsForecast) {
    StartedApp app(2025, 7, 10);
    app.tapPlaced("Rasipal_Mc");
    for (const char* sign : signs) {
        SCOPED_TRACE(sign);
        ASSERT_TRUE(app.tapSign(sign));
        expectSelectedSign(app, sign);
        EXPECT_EQ(app.contentAt(forecastRect), expectedForecast(sign));
    }
}

TEST(Tabs, SelectedSignTappedAgainReloadsIt) {
    StartedApp app(2025, 7, 10);
    app.tapPlaced("Rasipal_Mc");
    app.tapSign("karka");
    const unsigned loads = app.webViewAt(forecastRect)->loadCount();
    app.tapSign("karka");
    expectSelectedSign(app, "karka");
    // Two empty strings, then the page.
    EXPECT_EQ(app.webViewAt(forecastRect)->loadCount(), loads + 3);
    EXPECT_EQ(app.contentAt(forecastRect), expectedForecast("karka"));
    // The tab opens on Mesh again.
    app.tapPlaced("Rasipal_Mc");
    expectSelectedSign(app, "mesh");
    EXPECT_EQ(app.contentAt(forecastRect), expectedForecast("mesh"));
}

// The second tap closes the screen and builds it anew: new objects with new
// identities, the page loaded into a fresh web view, and still one of each.
TEST(Tabs, ChoosingTheShownTabRebuildsItsScreenOnce) {
    struct Screen {
        const char* tab;
        const char* background;  // none for the day panel
        std::size_t webViews;
    };
    const Screen screens[] = {{"panchang_mc", nullptr, 3}, {"festivalsBtn", "FestivalBG", 1}, {"Rasipal_Mc", "Jothisyam", 1}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.tab);
        StartedApp app(2025, 2, 15);
        app.tapPlaced(screen.tab);
        const auto identities = [&] {
            std::set<std::uint64_t> ids;
            for (const platform::WebViewItem& w : app.platform.displayList().webViews) ids.insert(w.id);
            if (screen.background)
                for (const platform::Symbol* b : app.onSurface(screen.background)) ids.insert(b->id());
            return ids;
        };
        const auto contents = [&] {
            std::vector<std::string> shown;
            for (const platform::WebViewState& w : app.platform.liveWebViews()) shown.push_back(w.content);
            return shown;
        };
        const std::set<std::uint64_t> first = identities();
        const std::vector<std::string> firstContents = contents();
        app.tapPlaced(screen.tab);
        const std::set<std::uint64_t> second = identities();

        std::vector<std::uint64_t> shared;
        std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(shared));
        EXPECT_TRUE(shared.empty()) << "the shown screen was kept, not built anew";
        EXPECT_EQ(second.size(), first.size());
        EXPECT_EQ(app.platform.liveWebViews().size(), screen.webViews);
        EXPECT_EQ(app.onSurface("FestivalBG").size(), std::string(screen.tab) == "festivalsBtn" ? 1u : 0u);
        EXPECT_EQ(app.onSurface("Jothisyam").size(), std::string(screen.tab) == "Rasipal_Mc" ? 1u : 0u);
        for (const platform::WebViewItem& w : app.platform.displayList().webViews)
            EXPECT_GT(w.loadCount, 0u) << "a rebuilt web view shows nothing";
        EXPECT_EQ(contents(), firstContents) << "the rebuilt screen shows other pages";
    }
}

TEST(Tabs, LeavingAScreenLeavesNothingOfIt) {
    const std::pair<const char*, const char*> moves[] = {
        {"festivalsBtn", "panchang_mc"}, {"Rasipal_Mc", "panchang_mc"},
        {"festivalsBtn", "Rasipal_Mc"},  {"Rasipal_Mc", "festivalsBtn"},
    };
    for (const auto& [from, to] : moves) {
        SCOPED_TRACE(std::string(from) + " then " + to);
        StartedApp app(2025, 2, 15);
        app.tapPlaced(from);
        app.tapPlaced(to);
        const std::string target = to;
        EXPECT_EQ(app.onSurface("FestivalBG").size(), target == "festivalsBtn" ? 1u : 0u);
        EXPECT_EQ(app.onSurface("Jothisyam").size(), target == "Rasipal_Mc" ? 1u : 0u);
        EXPECT_EQ(app.platform.liveWebViews().size(), target == "panchang_mc" ? 3u : 1u);
        EXPECT_EQ(app.view.swvDispose, target != "panchang_mc");
    }
}

TEST(Tabs, PanchangamReturnsToTheSelectedDayInTheReturningPages) {
    StartedApp app(2025, 3, 12);
    app.tapNumber(5);
    const auto gridBefore = app.describe().substr(0, app.describe().find("web view"));
    app.tapPlaced("festivalsBtn");
    app.tapPlaced("panchang_mc");
    expectTabs(app, 2, 1, 1);
    EXPECT_EQ(app.view.userDate, 4);
    EXPECT_EQ(app.view.currentDate, 12);
    EXPECT_EQ(app.describe().substr(0, app.describe().find("web view")), gridBefore);
    EXPECT_EQ(app.contentAt(headingRect), app.expectedHeading(5, expected::Set::tabReturn));
    EXPECT_EQ(app.contentAt(shubhaRect), app.expectedShubha(5));
    EXPECT_EQ(app.contentAt(mainPanelRect), app.expectedMainPanel(5, "ఉత్తరాయణం", expected::Set::tabReturn));
    // Day-tap pages, an empty string each, then the returning pages (the
    // main panel emptied once more before its page).
    EXPECT_EQ(app.webViewAt(headingRect)->loadCount(), 3u);
    EXPECT_EQ(app.webViewAt(shubhaRect)->loadCount(), 3u);
    EXPECT_EQ(app.webViewAt(mainPanelRect)->loadCount(), 4u);
    // The next day tap brings back the day-tap pages.
    app.tapNumber(6);
    EXPECT_EQ(app.contentAt(headingRect), app.expectedHeading(6, expected::Set::dayTap));
    EXPECT_EQ(app.contentAt(mainPanelRect), app.expectedMainPanel(6, "ఉత్తరాయణం", expected::Set::dayTap));
}

TEST(Tabs, MoreButtonDoesNothing) {
    StartedApp app(2025, 2, 15);
    const std::string before = app.describe();
    ASSERT_TRUE(app.tapPlaced("more_btn"));
    EXPECT_EQ(app.describe(), before);
}

// The grid's cells and the arrows as described, without the screens above.
std::string gridAndArrows(const StartedApp& app) {
    std::string kept;
    std::istringstream lines(app.describe());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("/dayHolder") || line.starts_with("//prevMonth") || line.starts_with("//nextMonth"))
            kept += line + "\n";
    return kept;
}

TEST(Tabs, ScreensKeepTheGridAndArrowsFromTaps) {
    for (const char* tab : {"festivalsBtn", "Rasipal_Mc"}) {
        SCOPED_TRACE(tab);
        StartedApp app(2025, 2, 15);
        const platform::Rect day10 = app.platform.find("dayHolder/Day_10/day_txt")->boundsOnSurface();
        const platform::Rect previous = app.platform.find("*/prevMonth")->boundsOnSurface();
        const platform::Rect next = app.platform.find("*/nextMonth")->boundsOnSurface();
        app.tapPlaced(tab);
        const std::string before = gridAndArrows(app);
        for (const platform::Rect& r : {day10, previous, next}) {
            app.platform.tapAtSurface(r.centre());
            EXPECT_EQ(gridAndArrows(app), before);
        }
        EXPECT_EQ(app.view.month, 2);
        EXPECT_EQ(app.view.userDate, 14);
    }
}

TEST(Tabs, InterstitialWaitOpensNoScreenAndIgnoresTheGrid) {
    StartedApp app(2025, 2, 15);
    app.platform.ads().loadInterstitial();
    ASSERT_TRUE(app.tapPlaced("Rasipal_Mc"));
    EXPECT_EQ(app.platform.ads().interstitialShows(), 1);
    expectTabs(app, 1, 1, 2);
    EXPECT_TRUE(app.platform.liveWebViews().empty());
    EXPECT_TRUE(app.onSurface("Jothisyam").empty());
    EXPECT_TRUE(app.onSurface("FestivalBG").empty());

    // Dismissed while the app is active: no screen opens; the grid and the
    // arrows, now uncovered, select nothing and move nothing.
    app.platform.ads().dismissInterstitial();
    const std::string waiting = app.describe();
    EXPECT_TRUE(app.tapNumber(10));
    EXPECT_TRUE(app.tapMarker(14));
    EXPECT_TRUE(app.tapPlaced("prevMonth"));
    EXPECT_TRUE(app.tapPlaced("nextMonth"));
    EXPECT_EQ(app.describe(), waiting);
    EXPECT_EQ(app.view.month, 2);
    EXPECT_EQ(app.view.userDate, 14);

    // A tab still acts.
    app.tapPlaced("panchang_mc");
    expectTabs(app, 2, 1, 1);
    EXPECT_EQ(app.contentAt(headingRect), app.expectedHeading(15, expected::Set::tabReturn));
    app.tapNumber(10);
    EXPECT_EQ(app.view.userDate, 9);
}

}  // namespace
