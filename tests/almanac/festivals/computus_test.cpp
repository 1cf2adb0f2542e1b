// Easter by the engine's computus against Gauss's Easter algorithm, a second
// and independent form of the Gregorian rule.
#include <gtest/gtest.h>

#include "almanac/festivals/gregorian_days.h"

namespace {

using almanac::CivilDate;

// Gauss (1816) with the Gregorian corrections and his two exceptions.
CivilDate gaussEaster(int year) {
    const int a = year % 19, b = year % 4, c = year % 7;
    const int k = year / 100;
    const int p = (13 + 8 * k) / 25;
    const int q = k / 4;
    const int m = (15 - p + k - q) % 30;
    const int n = (4 + k - q) % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    int day = 22 + d + e;                                        // in March, past 31 into April
    if (d == 29 && e == 6) day = 50;                             // 19 April, not 26
    if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19) day = 49;  // 18 April, not 25
    return day > 31 ? CivilDate{year, 4, day - 31} : CivilDate{year, 3, day};
}

TEST(Computus, AgreesWithGaussOverFourCenturies) {
    for (int year = 1800; year < 2200; ++year) EXPECT_EQ(almanac::easterSunday(year), gaussEaster(year)) << year;
}

TEST(Computus, EasterFallsOnASunday) {
    for (int year = 2024; year <= 2026; ++year) EXPECT_EQ(almanac::weekday(almanac::easterSunday(year)), 0) << year;
}

TEST(Computus, KnownEasters) {
    EXPECT_EQ(almanac::easterSunday(2025), (CivilDate{2025, 4, 20}));
    EXPECT_EQ(almanac::easterSunday(2026), (CivilDate{2026, 4, 5}));
}

}  // namespace
