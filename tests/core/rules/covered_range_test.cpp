#include "core/rules/covered_range.h"

#include <gtest/gtest.h>

namespace {

using covered_range::Day;
using covered_range::nearestCoveredDay;

struct RangeCase {
    Day device;
    Day shown;
};

TEST(CoveredRange, DaysOutsideStartOnTheNearestCoveredDay) {
    const RangeCase cases[] = {
        {{2027, 0, 1}, {2026, 11, 31}},   // the day after the range
        {{2031, 6, 4}, {2026, 11, 31}},
        {{2024, 10, 30}, {2024, 11, 1}},  // the day before it
        {{1999, 0, 1}, {2024, 11, 1}},
        {{2024, 11, 1}, {2024, 11, 1}},   // its edges and inside stay
        {{2024, 11, 31}, {2024, 11, 31}},
        {{2026, 11, 31}, {2026, 11, 31}},
        {{2026, 11, 1}, {2026, 11, 1}},
        {{2025, 2, 15}, {2025, 2, 15}},
    };
    for (const auto& c : cases) {
        const Day shown = nearestCoveredDay(c.device);
        EXPECT_EQ(shown.year, c.shown.year) << c.device.year << "-" << c.device.month + 1 << "-" << c.device.dayOfMonth;
        EXPECT_EQ(shown.month, c.shown.month) << c.device.year << "-" << c.device.month + 1;
        EXPECT_EQ(shown.dayOfMonth, c.shown.dayOfMonth) << c.device.year << "-" << c.device.month + 1;
    }
}

}  // namespace
