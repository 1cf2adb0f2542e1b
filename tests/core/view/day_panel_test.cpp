// The day panel as the user sees it after start-up and after day taps: the
// three pages of the day's record, the year title and the half-year label.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/core/support/started_app.h"

namespace {

const std::string uttara = "ఉత్తరాయణం";
const std::string dakshina = "దక్షిణాయనం";

// Dakshinayanam from 17 July to 13 January.
const std::string& ayanaOn(int month, int day) {
    return (month == 0 && day <= 13) || (month == 6 && day >= 17) || month > 6 ? dakshina : uttara;
}

int daysIn(int year, int month) {
    using namespace std::chrono;
    return static_cast<int>(
        unsigned(year_month_day_last(std::chrono::year(year) / std::chrono::month(month + 1) / last).day()));
}

TEST(DayPanel, EveryDayOfEveryMonthShowsItsOwnRecord) {
    std::vector<std::pair<int, int>> months{{2024, 11}};
    for (int year : {2025, 2026})
        for (int month = 0; month < 12; ++month) months.emplace_back(year, month);
    for (const auto& [year, month] : months) {
        StartedApp app(year, month, 1);
        for (int day = 1; day <= daysIn(year, month); ++day) {
            SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month + 1) + "-" + std::to_string(day));
            ASSERT_TRUE(app.tapNumber(day));
            EXPECT_EQ(app.contentAt(headingRect), app.expectedHeading(day, expected::Set::dayTap));
            EXPECT_EQ(app.contentAt(shubhaRect), app.expectedShubha(day));
            EXPECT_EQ(app.contentAt(mainPanelRect), app.expectedMainPanel(day, ayanaOn(month, day), expected::Set::dayTap));
        }
    }
}

struct TitleCase {
    int year, month, day;
    int yearTitle;
    const std::string& ayana;
};

TEST(DayPanel, YearTitleAndHalfYearFollowTheSelectedDay) {
    const TitleCase cases[] = {
        {2025, 2, 29, 1, uttara},   {2025, 2, 30, 2, uttara},  // Ugadi 2025
        {2026, 2, 19, 2, uttara},   {2026, 2, 20, 3, uttara},  // Ugadi 2026
        {2025, 0, 13, 1, dakshina}, {2025, 0, 14, 1, uttara},
        {2026, 0, 13, 2, dakshina}, {2026, 0, 14, 2, uttara},
        {2025, 6, 16, 2, uttara},   {2025, 6, 17, 2, dakshina},
        {2026, 6, 16, 3, uttara},   {2026, 6, 17, 3, dakshina},
        {2024, 11, 31, 1, dakshina},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month + 1) + "-" + std::to_string(c.day));
        StartedApp app(c.year, c.month, c.day == 1 ? 2 : 1);
        ASSERT_TRUE(app.tapNumber(c.day));
        EXPECT_EQ(app.placedLook("year_name"), c.yearTitle);
        EXPECT_EQ(app.view.aayanamName, c.ayana);
        EXPECT_EQ(app.contentAt(mainPanelRect), app.expectedMainPanel(c.day, c.ayana, expected::Set::dayTap));
    }
}

TEST(DayPanel, WholeMonthsKeepOneYearTitle) {
    const std::pair<std::pair<int, int>, int> months[] = {{{2024, 11}, 1}, {{2026, 0}, 2}};
    for (const auto& [shown, look] : months) {
        StartedApp app(shown.first, shown.second, 1);
        for (int day = 1; day <= 31; ++day) {
            app.tapNumber(day);
            EXPECT_EQ(app.placedLook("year_name"), look) << shown.first << " day " << day;
        }
    }
}

TEST(DayPanel, DateLineHasNoLeadingZero) {
    StartedApp app(2025, 4, 5);
    EXPECT_NE(app.contentAt(mainPanelRect).find(">మే-5-2025-ఉత్తరాయణం<br></div>"), std::string::npos);
}

TEST(DayPanel, ViewsLieInTheirRectangles) {
    StartedApp app(2025, 4, 5);
    const auto views = app.platform.liveWebViews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].viewport, headingRect);
    EXPECT_EQ(views[1].viewport, shubhaRect);
    EXPECT_EQ(views[2].viewport, mainPanelRect);
}

TEST(DayPanel, DisposingTwiceDoesNothingMore) {
    StartedApp app(2025, 4, 5);
    app.view.swvDisposeFun();
    EXPECT_TRUE(app.view.swvDispose);
    EXPECT_TRUE(app.platform.liveWebViews().empty());
    EXPECT_EQ(app.view.webviewHeading, nullptr);
    const std::string disposed = app.describe();
    app.view.swvDisposeFun();
    EXPECT_EQ(app.describe(), disposed);
    // With no views there is nothing to show a day in: the selection stays.
    app.view.createXMLData(9);
    EXPECT_EQ(app.view.userDate, 4);
    EXPECT_EQ(app.describe(), disposed);
}

}  // namespace
