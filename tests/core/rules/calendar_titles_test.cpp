#include "core/rules/calendar_titles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using calendar_titles::ayanaName;
using calendar_titles::monthTitleLook;
using calendar_titles::yearTitleLook;

const std::string dakshina = "దక్షిణాయనం";
const std::string uttara = "ఉత్తరాయణం";

struct YearTitleCase {
    int year;
    int month;
    int dayIndex;
    std::optional<int> look;
};

TEST(YearTitle, SwitchesOnTheUgadiDays) {
    const YearTitleCase cases[] = {
        {2024, 11, 0, 1},  {2024, 11, 30, 1},
        {2025, 0, 0, 1},   {2025, 1, 27, 1},
        {2025, 2, 28, 1},  // 29 March 2025
        {2025, 2, 29, 2},  // 30 March 2025, Ugadi
        {2025, 2, 30, 2},  {2025, 3, 0, 2},   {2025, 11, 30, 2},
        {2026, 0, 0, 2},   {2026, 1, 27, 2},
        {2026, 2, 18, 2},  // 19 March 2026
        {2026, 2, 19, 3},  // 20 March 2026, Ugadi
        {2026, 3, 0, 3},   {2026, 11, 30, 3},
        {2023, 5, 3, std::nullopt}, {2027, 0, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(yearTitleLook(c.year, c.month, c.dayIndex), c.look)
            << c.year << "-" << c.month + 1 << " day index " << c.dayIndex;
}

TEST(YearTitle, WholeMonthsKeepOneLook) {
    for (int dayIndex = 0; dayIndex < 31; ++dayIndex) {
        EXPECT_EQ(yearTitleLook(2024, 11, dayIndex), 1) << "December 2024, index " << dayIndex;
        EXPECT_EQ(yearTitleLook(2026, 0, dayIndex), 2) << "January 2026, index " << dayIndex;
    }
}

struct AyanaCase {
    int month;
    int dayIndex;
    const std::string& name;
};

TEST(Ayana, FollowsTheFixedDatesInEveryYear) {
    const AyanaCase cases[] = {
        {0, 0, dakshina},   {0, 12, dakshina},  // 13 January
        {0, 13, uttara},                        // 14 January
        {1, 0, uttara},     {5, 29, uttara},
        {6, 15, uttara},                        // 16 July
        {6, 16, dakshina},                      // 17 July
        {6, 30, dakshina},  {7, 0, dakshina},   {11, 30, dakshina},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ayanaName(c.month, c.dayIndex), c.name) << "month " << c.month << " index " << c.dayIndex;
}

TEST(MonthTitle, CountsTheMonthsOfTheRangeFromDecember2024) {
    int expected = 1;
    EXPECT_EQ(monthTitleLook(2024, 11), expected);
    for (int year : {2025, 2026})
        for (int month = 0; month < 12; ++month)
            EXPECT_EQ(monthTitleLook(year, month), ++expected) << year << "-" << month + 1;
    EXPECT_EQ(expected, 25);
}

TEST(MonthTitle, YearsOutsideTheRangeHaveNoLook) {
    EXPECT_EQ(monthTitleLook(2023, 11), std::nullopt);
    EXPECT_EQ(monthTitleLook(2027, 0), std::nullopt);
}

}  // namespace
