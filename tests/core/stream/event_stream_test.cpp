// A seeded random stream of events, from random start dates in and outside
// the covered range, checked after every event against a small model of what
// the app must show. The model keeps its own month, day and screen; the app
// is read only through the headless platform's display list and services.
//
// PANCHANG_STREAM_SEED and PANCHANG_STREAM_EVENTS replay or lengthen a run:
// shard n uses the seed plus n and its share of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "almanac/documents/covered_months.h"
#include "core/registry/LevelLoader.h"
#include "core/registry/document_list.h"
#include "platform/services/civil_calendar.h"
#include "tests/core/support/document_files.h"
#include "tests/core/support/started_app.h"

using namespace platform;

namespace {

const char* const kSigns[] = {"mesh",  "vrishabha", "mithun", "karka",  "simha", "kanya",
                              "thula", "vrichika",  "dhanu",  "makara", "kumba", "meena"};
const char* const kMonthNames[] = {"జనవరి", "ఫిబ్రవరి", "మార్చి", "ఏప్రిల్", "మే", "జూన్",
                                   "జూల\u0C46\u0C56", "ఆగస్టు", "సెప్టెంబర్", "అక్టోబరు", "నవంబర్", "డిసెంబర్"};

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

int daysIn(int year, int month) {
    return civil_calendar::daysInMonth(std::chrono::year(year) / civil_calendar::civilMonth(month));
}

// What the app must show, by the rules, kept apart from the view's fields.
struct Model {
    enum class Screen { panchangam, festivals, rasiphalam, interstitialWait };
    int year, month;   // month 0 January
    int currentDate;   // the day a month change selects
    int selected;      // the day the panel shows
    bool tabReturn = false;
    Screen screen = Screen::panchangam;
    std::string sign;  // on the Rashiphalam screen
    bool interstitialLoaded = false, interstitialShown = false, active = true;

    int monthsFromFirst() const { return (year - 2024) * 12 + month - 11; }
    bool atFirst() const { return monthsFromFirst() == 0; }
    bool atLast() const { return monthsFromFirst() == 24; }
    bool dayPanel() const { return screen == Screen::panchangam; }

    static Model startedOn(int year, int month, int day) {
        Model m{year, month, day, day};
        // No month outside the range has documents: the app opens on its nearest day.
        if (m.monthsFromFirst() < 0) m = {2024, 11, 1, 1};
        if (m.monthsFromFirst() > 24) m = {2026, 11, 31, 31};
        return m;
    }

    void step(int by) {
        month += by;
        if (month < 0) month = 11, --year;
        if (month > 11) month = 0, ++year;
        currentDate = std::min(currentDate, month == 1 ? 28 : 30);
        selected = currentDate;
        tabReturn = false;
    }
    void tab(const std::string& name) {
        if (name == "panchang_mc") screen = Screen::panchangam, tabReturn = true;
        if (name == "festivalsBtn") screen = Screen::festivals;
        if (name == "Rasipal_Mc") {
            if (interstitialLoaded && !interstitialShown) {
                interstitialLoaded = false;
                interstitialShown = true;
                screen = Screen::interstitialWait;
            } else {
                screen = Screen::rasiphalam;
                sign = "mesh";
            }
        }
    }
    void dismissed() {
        if (!interstitialShown) return;
        interstitialShown = false;
        if (screen == Screen::interstitialWait && !active) screen = Screen::rasiphalam, sign = "mesh";
    }
};

// Pages as the tests' own builders write them, read from the committed files once each.
class ExpectedPages {
public:
    const std::vector<std::string>& dayPanel(const Model& m) {
        const std::string table = almanac::dailyTableName({m.year, m.month + 1});
        auto& pages = dayPanels_[table + "/" + std::to_string(m.selected) + (m.tabReturn ? "r" : "t")];
        if (pages.empty()) {
            const expected::Values record = document_files::dayRecord(table, m.selected - 1);
            const expected::Set set = m.tabReturn ? expected::Set::tabReturn : expected::Set::dayTap;
            const int d = m.selected;
            const bool dakshina = (m.month == 0 && d <= 13) || (m.month == 6 && d >= 17) || m.month > 6;
            pages = {expected::headingStrip(record, set), expected::shubhaStrip(record),
                     expected::mainPanel(record, kMonthNames[m.month], d, m.year,
                                         dakshina ? "దక్షిణాయనం" : "ఉత్తరాయణం", set)};
        }
        return pages;
    }
    const std::string& festivals(const Model& m) {
        const std::string file = "Months/" + almanac::festivalListName({m.year, m.month + 1}) + ".xml";
        auto& page = others_[file];
        if (page.empty()) page = expected::festivalPage(document_files::firstRecordMarkup(file));
        return page;
    }
    const std::string& forecast(const std::string& sign) {
        const std::string file = "Rashifal/" + almanac::forecastName(sign) + ".xml";
        auto& page = others_[file];
        if (page.empty()) page = expected::forecastPage(document_files::allRecordsMarkup(file));
        return page;
    }

private:
    std::map<std::string, std::vector<std::string>> dayPanels_;
    std::map<std::string, std::string> others_;
};

// Every document the registry holds, as its records' markup.
std::vector<std::string> registryMarkup() {
    std::vector<std::string> all;
#define PANCHANG_MARKUP(package, documentClass, key)                                          \
    {                                                                                         \
        const CalendarDocument& doc = LevelLoader::key;                                       \
        std::string markup;                                                                   \
        for (std::size_t i = 0; i < doc.root().childCount(); ++i) markup += doc.record(i).markup(); \
        all.push_back(markup);                                                                \
    }
    PANCHANG_DOCUMENTS(PANCHANG_MARKUP)
#undef PANCHANG_MARKUP
    return all;
}

// The names of a tap's target and of the containers above it, innermost
// first, as the surface reports them.
struct TapProbe {
    std::vector<std::string> route;
    void onTap(const TapEvent& event) {
        route.clear();
        for (const DisplayObject* o = event.target; o; o = o->parent()) route.push_back(o->name());
    }
};

class Stream {
public:
    explicit Stream(std::uint64_t seed) : random_(seed) {}

    // Runs `events` events; returns a description of the first broken rule, if any.
    std::string run(std::uint64_t events) {
        startRun();
        for (event_ = 0; event_ < events; ++event_) {
            const std::string what = nextEvent();
            if (std::string problem = check(); !problem.empty())
                return "event " + std::to_string(event_) + " (" + what + ") of a run started on " + started_ + ": " +
                       problem;
        }
        return documentsUnchanged();
    }
    int runs() const { return runs_; }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(random_); }

    void startRun() {
        if (app_ && runs_ % 64 == 0 && baseline_.size()) problem_ = documentsUnchanged();
        app_.reset();
        const int year = 2023 + pick(5), month = pick(12), day = 1 + pick(daysIn(year, month));
        started_ = std::to_string(day) + "/" + std::to_string(month + 1) + "/" + std::to_string(year);
        app_ = std::make_unique<StartedApp>(year, month, day, uniform());
        model_ = Model::startedOn(year, month, day);
        app_->surface().taps().subscribe(Handler<TapEvent>(&probe_, &TapProbe::onTap));
        if (baseline_.empty()) baseline_ = registryMarkup();
        ++runs_;
    }

    void tapped(bool reached) {
        if (!reached || probe_.route.empty()) return;
        const auto& route = probe_.route;
        const std::string& target = route.front();
        const auto inside = [&](const std::string& name) { return std::find(route.begin(), route.end(), name) != route.end(); };
        if (route.size() > 1 && route[1].starts_with("Day") && model_.dayPanel()) {
            model_.selected = std::stoi(route[1].substr(4));
            model_.tabReturn = false;
        }
        if (inside("prevMonth") && model_.dayPanel() && !model_.atFirst()) model_.step(-1);
        if (inside("nextMonth") && model_.dayPanel() && !model_.atLast()) model_.step(+1);
        if (target == "panchang_mc" || target == "festivalsBtn" || target == "Rasipal_Mc") model_.tab(target);
        if (target.starts_with("J_") && model_.screen == Model::Screen::rasiphalam) model_.sign = target.substr(2);
    }

    bool tapPlaced(const char* name) {
        probe_.route.clear();
        const bool reached = app_->tapPlaced(name);
        tapped(reached);
        return reached;
    }

    std::string nextEvent() {
        HeadlessAdClient& ads = app_->platform.ads();
        probe_.route.clear();
        const int roll = pick(1000);
        if (roll < 250) {
            const Point p{uniform() * Surface::designWidth, uniform() * Surface::designHeight};
            tapped(app_->platform.tapAtSurface(p));
            return "tap at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
        }
        if (roll < 450) {
            const int day = 1 + pick(31);
            const int how = pick(3);
            tapped(how == 0 ? app_->tapNumber(day) : how == 1 ? app_->tapMarker(day) : app_->tapCellCorner(day));
            return "tap on day " + std::to_string(day);
        }
        if (roll < 570) return tapPlaced(pick(2) ? "prevMonth" : "nextMonth"), "arrow";
        if (roll < 690) {
            const char* tabs[] = {"panchang_mc", "festivalsBtn", "Rasipal_Mc", "more_btn"};
            const char* tab = tabs[pick(4)];
            tapPlaced(tab);
            return tab;
        }
        if (roll < 760) {
            const char* sign = kSigns[pick(12)];
            tapped(app_->tapSign(sign));
            return std::string("sign ") + sign;
        }
        if (roll < 800) {
            ads.loadInterstitial();
            if (!model_.interstitialShown) model_.interstitialLoaded = true;
            return "interstitial loaded";
        }
        if (roll < 830) {
            ads.dismissInterstitial();
            model_.dismissed();
            return "interstitial dismissed";
        }
        if (roll < 850) {
            // A platform that lets a tab tap through while the interstitial is up.
            const bool shown = app_->surface().hasFullScreenOverlay();
            app_->surface().setFullScreenOverlay(false);
            const char* tabs[] = {"panchang_mc", "festivalsBtn", "Rasipal_Mc"};
            tapPlaced(tabs[pick(3)]);
            app_->surface().setFullScreenOverlay(shown && ads.isInterstitialShowing());
            return "tab through the interstitial";
        }
        if (roll < 870) return (pick(2) ? ads.receiveBanner() : ads.failBanner()), "banner event";
        if (roll < 890) {
            app_->platform.reportNetworkStatus(pick(2) ? NetworkStatus::available : NetworkStatus::unavailable);
            return "reachability";
        }
        if (roll < 960) {
            if (pick(2)) app_->platform.app().activate(), model_.active = true;
            else app_->platform.app().deactivate(), model_.active = false;
            return "activation";
        }
        if (roll < 999) return app_->platform.app().pressKey(static_cast<KeyCode>(65 + pick(26))), "other key";
        const KeyCode exits[] = {KeyCode::back, KeyCode::menu, KeyCode::search};
        app_->platform.app().pressKey(exits[pick(3)]);
        if (!app_->platform.exitRequested()) return "exit key (no exit)";
        startRun();
        return "exit key, new run";
    }

    std::string check() {
        if (!problem_.empty()) return problem_;
        const DisplayList list = app_->platform.displayList();
        std::map<std::string_view, int> looks;
        std::vector<const DisplayItem*> cells;
        int festivalScreens = 0, forecastScreens = 0;
        for (const DisplayItem& item : list.items) {
            if (item.kind != DisplayItem::Kind::symbol) continue;
            if (item.path.starts_with("dayHolder/") && item.path.find('/', 10) == std::string::npos) cells.push_back(&item);
            else if (item.path.find('/') == std::string::npos) looks[item.path] = item.look;
            festivalScreens += item.symbolName == "FestivalBG";
            forecastScreens += item.symbolName == "Jothisyam";
        }
        using S = Model::Screen;
        const S screen = model_.screen;
        const int expectedTab[3] = {screen == S::panchangam ? 2 : 1, screen == S::festivals ? 2 : 1,
                                    screen == S::rasiphalam || screen == S::interstitialWait ? 2 : 1};
        if (looks["panchang_mc"] != expectedTab[0] || looks["festivalsBtn"] != expectedTab[1] ||
            looks["Rasipal_Mc"] != expectedTab[2])
            return "tab looks " + std::to_string(looks["panchang_mc"]) + std::to_string(looks["festivalsBtn"]) +
                   std::to_string(looks["Rasipal_Mc"]);
        if (festivalScreens != (screen == S::festivals) || forecastScreens != (screen == S::rasiphalam))
            return "backgrounds on the surface do not match the open screen";

        const int months = model_.monthsFromFirst();
        if (months < 0 || months > 24) return "the model left the range";
        if (looks["monthName"] != months + 1) return "month title look " + std::to_string(looks["monthName"]);
        if (int(cells.size()) != daysIn(model_.year, model_.month)) return "cells: " + std::to_string(cells.size());
        int selectedCells = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i]->instanceName != "Day_" + std::to_string(i + 1)) return "child " + std::to_string(i) + " is " + std::string(cells[i]->instanceName);
            const bool selected = cells[i]->look == 2 || cells[i]->look == 4;
            selectedCells += selected;
            if (selected && int(i) + 1 != model_.selected) return "day " + std::to_string(i + 1) + " selected, not " + std::to_string(model_.selected);
        }
        if (selectedCells != 1) return std::to_string(selectedCells) + " cells selected";

        for (const auto& [name, disabled] : {std::pair{"prevMonth", model_.atFirst()}, std::pair{"nextMonth", model_.atLast()}}) {
            const DisplayObject* arrow = app_->platform.find(std::string("*/") + name);
            if (!arrow || looks[name] != (disabled ? 2 : 1) || arrow->taps().empty() != disabled)
                return std::string(name) + " look and handler out of step";
        }

        std::vector<std::pair<Rect, std::string_view>> shown;
        for (const WebViewItem& w : list.webViews) shown.push_back({w.viewport, w.content});
        std::vector<std::pair<Rect, std::string>> wanted;
        if (screen == S::panchangam) {
            const auto& pages = pages_.dayPanel(model_);
            wanted = {{headingRect, pages[0]}, {shubhaRect, pages[1]}, {mainPanelRect, pages[2]}};
        }
        if (screen == S::festivals) wanted = {{festivalRect, pages_.festivals(model_)}};
        if (screen == S::rasiphalam) wanted = {{forecastRect, pages_.forecast(model_.sign)}};
        if (shown.size() != wanted.size()) return std::to_string(shown.size()) + " web views";
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (!(shown[i].first == wanted[i].first) || shown[i].second != wanted[i].second)
                return "web view " + std::to_string(i) + " shows another page or lies elsewhere";

        const HeadlessAdClient& ads = app_->platform.ads();
        if (ads.bannerRequests().size() != 1 || ads.interstitialRequests().size() != 1)
            return "more than one banner or interstitial request in the run";
        return "";
    }

    std::string documentsUnchanged() const {
        return registryMarkup() == baseline_ ? "" : "a document changed during the run";
    }

    std::mt19937_64 random_;
    std::unique_ptr<StartedApp> app_;
    Model model_{};
    TapProbe probe_;
    ExpectedPages pages_;
    std::vector<std::string> baseline_;
    std::string started_, problem_;
    std::uint64_t event_ = 0;
    int runs_ = 0;
};

// A million events in sixteen streams of their own seeds, so that ctest runs
// them side by side; the sanitized build is about thirty times slower.
constexpr int kShards = 16;

class EventStream : public ::testing::TestWithParam<int> {};

TEST_P(EventStream, RandomEventsKeepEveryRule) {
    const std::uint64_t seed = fromEnvironment("PANCHANG_STREAM_SEED", 20250315) + static_cast<std::uint64_t>(GetParam());
    const std::uint64_t events = fromEnvironment("PANCHANG_STREAM_EVENTS", 1'000'000) / kShards;
    Stream stream(seed);
    const std::string problem = stream.run(events);
    EXPECT_EQ(problem, "") << "seed " << seed << " (shard 0 of a run with PANCHANG_STREAM_SEED=" << seed
                           << " replays it)";
    EXPECT_GT(stream.runs(), 1) << "no exit key ended a run";
}

INSTANTIATE_TEST_SUITE_P(Shards, EventStream, ::testing::Range(0, kShards));

}  // namespace
