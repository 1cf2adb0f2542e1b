// The month grid: where each day stands, its markers and looks, and what a
// tap on a cell does.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/AMPU.h"
#include "tests/core/support/started_app.h"

namespace {

struct Month {
    int year;
    int month;
};

std::vector<Month> coveredMonths() {
    std::vector<Month> months{{2024, 11}};
    for (int year : {2025, 2026})
        for (int month = 0; month < 12; ++month) months.push_back({year, month});
    return months;
}

int weekdayOf(int year, int month, int day) {
    using namespace std::chrono;
    return static_cast<int>(
        weekday(sys_days(std::chrono::year(year) / std::chrono::month(month + 1) / std::chrono::day(day))).c_encoding());
}

int daysIn(int year, int month) {
    using namespace std::chrono;
    return static_cast<int>(
        unsigned(year_month_day_last(std::chrono::year(year) / std::chrono::month(month + 1) / last).day()));
}

bool contains(const std::vector<int>& days, int day) { return std::find(days.begin(), days.end(), day) != days.end(); }

std::string monthName(const Month& m) { return std::to_string(m.year) + "-" + std::to_string(m.month + 1); }

TEST(MonthGrid, EveryDayStandsInItsWeekdayColumn) {
    for (const Month& m : coveredMonths()) {
        SCOPED_TRACE(monthName(m));
        StartedApp app(m.year, m.month, 1);
        const int days = daysIn(m.year, m.month);
        ASSERT_EQ(app.cellCount(), std::size_t(days));
        const double w = app.cell(1)->width(), h = app.cell(1)->height();
        const int firstWeekday = weekdayOf(m.year, m.month, 1);
        for (int day = 1; day <= days; ++day) {
            SCOPED_TRACE(day);
            const auto* cell = app.view.dayHolder->childAt(std::size_t(day - 1));
            ASSERT_EQ(cell->name(), "Day_" + std::to_string(day));
            EXPECT_EQ(dynamic_cast<const platform::TextField*>(app.platform.find("dayHolder/Day_" + std::to_string(day) + "/day_txt"))->text(),
                      std::to_string(day));
            const int position = firstWeekday + day;  // 1 .. 35 in five rows, then spilled
            const int column = position <= 35 ? (position - 1) % 7 + 1 : position - 35;
            EXPECT_EQ(column, weekdayOf(m.year, m.month, day) + 1);
            if (position <= 35) {
                const int row = (position - 1) / 7 + 1;
                EXPECT_EQ(cell->x(), (w + 32) * (column - 1) + 5);
                EXPECT_EQ(cell->y(), (h + 8) * (row - 1) + h / 2 + 4);
            } else {
                EXPECT_EQ(cell->x(), (w + 32) * (column - 1) + 5);
                EXPECT_EQ(cell->y(), h / 2 + 5);
            }
        }
    }
}

struct ShapeCase {
    Month month;
    std::vector<int> spilled;
    int inRowFive;
};

TEST(MonthGrid, ShapesOfTheRangesMonths) {
    const ShapeCase shapes[] = {
        {{2025, 2}, {30, 31}, 7}, {{2025, 7}, {31}, 7},     {{2025, 10}, {30}, 7},
        {{2026, 4}, {31}, 7},     {{2026, 7}, {30, 31}, 7},  // spilling into row one
        {{2025, 4}, {}, 7},       {{2026, 0}, {}, 7},        {{2026, 9}, {}, 7},  // row five exactly full
        {{2026, 1}, {}, 0},                                                      // four rows
        {{2024, 11}, {}, 3},      {{2025, 5}, {}, 2},        {{2026, 11}, {}, 5},
    };
    for (const auto& c : shapes) {
        SCOPED_TRACE(monthName(c.month));
        StartedApp app(c.month.year, c.month.month, 1);
        const double h = app.cell(1)->height();
        std::vector<int> spilled;
        int inRowFive = 0;
        for (int day = 1; day <= int(app.cellCount()); ++day) {
            if (app.cell(day)->y() == h / 2 + 5) spilled.push_back(day);
            if (app.cell(day)->y() == (h + 8) * 4 + h / 2 + 4) ++inRowFive;
        }
        EXPECT_EQ(spilled, c.spilled);
        EXPECT_EQ(inRowFive, c.inRowFive);
        EXPECT_EQ(app.view.thirdLineNum, double(c.spilled.size()));
    }
}

TEST(MonthGrid, FebruaryOf2026EndsInRowFourColumnSeven) {
    StartedApp app(2026, 1, 3);
    const double w = app.cell(1)->width(), h = app.cell(1)->height();
    EXPECT_EQ(app.cell(28)->x(), (w + 32) * 6 + 5);
    EXPECT_EQ(app.cell(28)->y(), (h + 8) * 3 + h / 2 + 4);
    EXPECT_EQ(app.view.upperDate, 0);
}

struct LooksCase {
    const char* what;
    int year, month, startDay;
    std::vector<int> newMoon, fullMoon, festival;
};

TEST(MonthGrid, MarkersAndFestivalLooks) {
    const LooksCase cases[] = {
        {"December 2024", 2024, 11, 10, {1, 30}, {15}, {25}},
        {"May 2026", 2026, 4, 10, {16}, {1, 31}, {1, 27}},
        {"July 2026", 2026, 6, 10, {14}, {29}, {}},
        {"March 2025", 2025, 2, 10, {29}, {14}, {14, 30, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartedApp app(c.year, c.month, c.startDay);
        for (int day = 1; day <= int(app.cellCount()); ++day) {
            SCOPED_TRACE(day);
            const int marker = contains(c.newMoon, day) ? 2 : contains(c.fullMoon, day) ? 3 : 1;
            EXPECT_EQ(app.markerLook(day), marker);
            const bool festival = contains(c.festival, day);
            const int look = day == c.startDay ? (festival ? 4 : 2) : (festival ? 3 : 1);
            EXPECT_EQ(app.cellLook(day), look);
            EXPECT_EQ(app.numberColour(day), day == c.startDay ? 0x000000u : 0xFFFFFFu);
        }
    }
}

TEST(MonthGrid, SelectedFestivalDayBesideAFullMoonFestival) {
    StartedApp app(2025, 0, 14);
    EXPECT_EQ(app.cellLook(14), 4);
    EXPECT_EQ(app.numberColour(14), 0x000000u);
    EXPECT_EQ(app.cellLook(13), 3);
    EXPECT_EQ(app.markerLook(13), 3);
}

// The looks come from the marker tables alone, in every month, whatever the
// day records say about festivals.
TEST(MonthGrid, LooksFollowTheMarkerTablesInEveryMonth) {
    for (const Month& m : coveredMonths()) {
        SCOPED_TRACE(monthName(m));
        StartedApp app(m.year, m.month, 1);
        const MoonDays& moon = AMPU::ampuArray[std::size_t(m.year - 2024)][std::size_t(m.month)];
        const std::vector<int>& festivals = AMPU::festArray[std::size_t(m.year - 2024)][std::size_t(m.month)];
        for (int day = 2; day <= int(app.cellCount()); ++day) {
            SCOPED_TRACE(day);
            const bool full = day == moon.PU || moon.PU1 == day;
            const bool fresh = day == moon.AM || moon.AM1 == day;
            EXPECT_EQ(app.markerLook(day), full ? 3 : fresh ? 2 : 1);
            EXPECT_EQ(app.cellLook(day), contains(festivals, day) ? 3 : 1);
        }
    }
}

TEST(MonthGrid, BuildSelectsCurrentDateWhereverItStands) {
    // Day 29 closes row five; 30 and 31 are spilled into row one.
    const std::pair<int, int> cases[] = {{29, 2}, {30, 4}, {31, 4}, {1, 2}, {14, 4}};
    for (const auto& [day, look] : cases) {
        SCOPED_TRACE(day);
        StartedApp app(2025, 2, day);
        EXPECT_EQ(app.daysWithLook(2).size() + app.daysWithLook(4).size(), 1u);
        EXPECT_EQ(app.cellLook(day), look);
        EXPECT_EQ(app.numberColour(day), 0x000000u);
        EXPECT_EQ(app.view.userDate, day - 1);
    }
    StartedApp app(2025, 2, 29);
    EXPECT_EQ(app.markerLook(29), 2);
}

struct TapCase {
    const char* what;
    int year, month, startDay;
    int tappedDay;
    bool onMarker;
};

TEST(MonthGrid, TapOnNumberOrMarkerSelectsThatDay) {
    const TapCase cases[] = {
        {"a plain day", 2025, 2, 15, 3, false},
        {"a festival day with the full-moon marker", 2025, 2, 15, 14, false},
        {"the marker of the new-moon day", 2025, 2, 15, 29, true},
        {"a spilled festival day", 2025, 2, 15, 31, false},
        {"the spilled day 31 of May 2026 by its marker", 2026, 4, 2, 31, true},
        {"the selected day again", 2025, 2, 15, 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartedApp app(c.year, c.month, c.startDay);
        std::vector<int> markersBefore;
        for (int day = 1; day <= int(app.cellCount()); ++day) markersBefore.push_back(app.markerLook(day));
        const std::vector<int> festivalDays = [&] {
            std::vector<int> days = app.daysWithLook(3);
            for (int d : app.daysWithLook(4)) days.push_back(d);
            std::sort(days.begin(), days.end());
            return days;
        }();

        ASSERT_TRUE(c.onMarker ? app.tapMarker(c.tappedDay) : app.tapNumber(c.tappedDay));

        for (int day = 1; day <= int(app.cellCount()); ++day) {
            SCOPED_TRACE(day);
            const bool festival = contains(festivalDays, day);
            const int look = day == c.tappedDay ? (festival ? 4 : 2) : (festival ? 3 : 1);
            EXPECT_EQ(app.cellLook(day), look);
            EXPECT_EQ(app.numberColour(day), day == c.tappedDay ? 0x000000u : 0xFFFFFFu);
            EXPECT_EQ(app.markerLook(day), markersBefore[std::size_t(day - 1)]);
        }
        EXPECT_EQ(app.view.currentDate, c.startDay);
        EXPECT_EQ(app.view.userDate, c.tappedDay - 1);
        EXPECT_EQ(app.contentAt(headingRect), app.expectedHeading(c.tappedDay, expected::Set::dayTap));
    }
}

TEST(MonthGrid, TapOnACellsBackgroundChangesNothing) {
    StartedApp app(2025, 2, 15);
    const std::string before = app.describe();
    for (int day : {1, 14, 29, 31}) {
        ASSERT_TRUE(app.tapCellCorner(day));
        EXPECT_EQ(app.describe(), before) << day;
    }
}

TEST(MonthGrid, ClearTableLeavesOnlyTheNewMonthsCells) {
    StartedApp app(2025, 2, 15);
    app.view.month = 1;
    app.view.ClearTable();
    ASSERT_EQ(app.cellCount(), 28u);
    for (int day = 1; day <= 28; ++day)
        EXPECT_EQ(app.view.dayHolder->childAt(std::size_t(day - 1))->name(), "Day_" + std::to_string(day));
    EXPECT_EQ(app.view.firstDayOfMonth, weekdayOf(2025, 1, 1));
    EXPECT_EQ(app.view.daysMonth, 28);
}

}  // namespace
