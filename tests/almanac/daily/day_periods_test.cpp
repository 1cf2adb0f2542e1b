// Periods measured on the day's own daytime.
#include <gtest/gtest.h>

#include "almanac/daily/day_periods.h"

namespace almanac::daily {
namespace {

constexpr double kSunrise = 6 * 60 + 30;
constexpr double kSunset = 17 * 60 + 42;  // daytime 672 minutes, an eighth 84

TEST(GulikaKalam, TakesTheWeekdaysEighthOfTheDaytime) {
    const int partOfWeekday[7] = {7, 6, 5, 4, 3, 2, 1};  // Sunday .. Saturday
    for (int weekday = 0; weekday < 7; ++weekday) {
        SCOPED_TRACE(weekday);
        const MinuteSpan gulika = gulikaKalam(kSunrise, kSunset, weekday);
        EXPECT_DOUBLE_EQ(gulika.start, kSunrise + (partOfWeekday[weekday] - 1) * 84.0);
        EXPECT_DOUBLE_EQ(gulika.end, gulika.start + 84.0);
    }
    EXPECT_DOUBLE_EQ(gulikaKalam(kSunrise, kSunset, 0).end, kSunset - 84.0);
    EXPECT_DOUBLE_EQ(gulikaKalam(kSunrise, kSunset, 6).start, kSunrise);
}

TEST(AbhijitMuhurta, IsAFifteenthOfTheDaytimeCentredOnMiddayExceptOnWednesday) {
    for (int weekday = 0; weekday < 7; ++weekday) {
        SCOPED_TRACE(weekday);
        const auto abhijit = abhijitMuhurta(kSunrise, kSunset, weekday);
        ASSERT_EQ(abhijit.has_value(), weekday != 3);
        if (!abhijit) continue;
        EXPECT_NEAR((abhijit->start + abhijit->end) / 2, (kSunrise + kSunset) / 2, 1e-9);
        EXPECT_NEAR(abhijit->end - abhijit->start, 672.0 / 15, 1e-9);
    }
}

TEST(BrahmaMuhurta, RunsFrom96To48MinutesBeforeSunrise) {
    const MinuteSpan brahma = brahmaMuhurta(kSunrise);
    EXPECT_DOUBLE_EQ(brahma.start, kSunrise - 96);
    EXPECT_DOUBLE_EQ(brahma.end, kSunrise - 48);
}

}  // namespace
}  // namespace almanac::daily
