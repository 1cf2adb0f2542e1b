// The month arrows across the range and its edges, with the day carried
// from month to month.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/core/support/started_app.h"

namespace {

int daysIn(int year, int month) {
    using namespace std::chrono;
    return static_cast<int>(
        unsigned(year_month_day_last(std::chrono::year(year) / std::chrono::month(month + 1) / last).day()));
}

struct Step {
    const char* arrow;  // "prevMonth" or "nextMonth"
    int year, month, yearNum;
    int selected;
    int monthTitle;
    int prevLook, nextLook;
};

void expectShown(const StartedApp& app, const Step& s) {
    EXPECT_EQ(app.view.year, s.year);
    EXPECT_EQ(app.view.month, s.month);
    EXPECT_EQ(app.view.yearNum, s.yearNum);
    EXPECT_EQ(app.view.currentDate, s.selected);
    EXPECT_EQ(app.view.userDate, s.selected - 1);
    EXPECT_TRUE(app.cellLook(s.selected) == 2 || app.cellLook(s.selected) == 4);
    EXPECT_EQ(app.numberColour(s.selected), 0x000000u);
    EXPECT_EQ(app.placedLook("monthName"), s.monthTitle);
    EXPECT_EQ(app.placedLook("prevMonth"), s.prevLook);
    EXPECT_EQ(app.placedLook("nextMonth"), s.nextLook);
    EXPECT_EQ(app.cellCount(), std::size_t(daysIn(s.year, s.month)));
}

void walk(StartedApp& app, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + steps[i].arrow);
        app.tapPlaced(steps[i].arrow);
        expectShown(app, steps[i]);
    }
}

TEST(MonthNavigation, FromThirtyFirstOfJanuary2025) {
    StartedApp app(2025, 0, 31);
    walk(app, {
                  {"nextMonth", 2025, 1, 1, 28, 3, 1, 1},
                  {"nextMonth", 2025, 2, 1, 28, 4, 1, 1},
                  {"prevMonth", 2025, 1, 1, 28, 3, 1, 1},
                  {"prevMonth", 2025, 0, 1, 28, 2, 1, 1},
                  {"prevMonth", 2024, 11, 0, 28, 1, 2, 1},
                  {"prevMonth", 2024, 11, 0, 28, 1, 2, 1},  // disabled: nothing happens
                  {"nextMonth", 2025, 0, 1, 28, 2, 1, 1},
              });
    EXPECT_EQ(app.markerLook(28), 1);
    app.tapPlaced("nextMonth");
    EXPECT_EQ(app.markerLook(28), 2);  // 28 February 2025 is the new moon
}

TEST(MonthNavigation, ClampsTheCarriedDay) {
    struct Case {
        int year, month, day;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {2024, 11, 31, {{"nextMonth", 2025, 0, 1, 30, 2, 1, 1}}},
        {2025, 0, 29, {{"nextMonth", 2025, 1, 1, 28, 3, 1, 1}, {"prevMonth", 2025, 0, 1, 28, 2, 1, 1}}},
        {2025, 0, 30, {{"nextMonth", 2025, 1, 1, 28, 3, 1, 1}, {"prevMonth", 2025, 0, 1, 28, 2, 1, 1}}},
        {2025, 4, 31, {{"prevMonth", 2025, 3, 1, 30, 5, 1, 1}, {"nextMonth", 2025, 4, 1, 30, 6, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month + 1) + "-" + std::to_string(c.day));
        StartedApp app(c.year, c.month, c.day);
        walk(app, c.steps);
    }
}

TEST(MonthNavigation, AcrossTheTurnOfTheYear) {
    {
        StartedApp app(2025, 11, 10);
        walk(app, {{"nextMonth", 2026, 0, 2, 10, 14, 1, 1}});
    }
    {
        StartedApp app(2026, 0, 10);
        walk(app, {{"prevMonth", 2025, 11, 1, 10, 13, 1, 1}});
    }
}

TEST(MonthNavigation, StopsAtDecember2026AndComesBack) {
    StartedApp app(2026, 10, 12);
    walk(app, {
                  {"nextMonth", 2026, 11, 2, 12, 25, 1, 2},
                  {"nextMonth", 2026, 11, 2, 12, 25, 1, 2},  // disabled
                  {"prevMonth", 2026, 10, 2, 12, 24, 1, 1},
                  {"nextMonth", 2026, 11, 2, 12, 25, 1, 2},
              });
}

TEST(MonthNavigation, TappedDayIsNotCarriedOver) {
    StartedApp app(2025, 5, 12);
    app.tapNumber(5);
    walk(app, {{"prevMonth", 2025, 4, 1, 12, 6, 1, 1}, {"nextMonth", 2025, 5, 1, 12, 7, 1, 1},
               {"nextMonth", 2025, 6, 1, 12, 8, 1, 1}});
    EXPECT_EQ(app.cellLook(5), 1);
}

TEST(MonthNavigation, WholeRangeForwardThenBack) {
    StartedApp app(2024, 11, 15);
    std::vector<Step> forward, back;
    for (int n = 1; n <= 24; ++n) {
        const int year = 2024 + (11 + n) / 12, month = (11 + n) % 12;
        forward.push_back({"nextMonth", year, month, year - 2024, 15, n + 1, 1, n == 24 ? 2 : 1});
    }
    for (int n = 23; n >= 0; --n) {
        const int year = 2024 + (11 + n) / 12, month = (11 + n) % 12;
        back.push_back({"prevMonth", year, month, year - 2024, 15, n + 1, n == 0 ? 2 : 1, 1});
    }
    walk(app, forward);
    walk(app, back);
    // Each step showed the new month's own day record.
    EXPECT_EQ(app.contentAt(headingRect), app.expectedHeading(15, expected::Set::dayTap));
}

}  // namespace
