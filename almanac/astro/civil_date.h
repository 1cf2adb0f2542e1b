#pragma once
// Civil (Gregorian) dates and the clock of Indian Standard Time, in which every
// almanac value is written.
#include <compare>
#include <string>

namespace almanac {

struct CivilDate {
    int year = 0;
    int month = 1;  // 1 January .. 12 December
    int day = 1;
    auto operator<=>(const CivilDate&) const = default;
};

// Indian Standard Time is UTC + 5:30.
inline constexpr double kIstOffsetDays = 5.5 / 24.0;

int daysInMonth(int year, int month);
// 0 Sunday .. 6 Saturday.
int weekday(CivilDate date);
CivilDate nextDay(CivilDate date);
CivilDate previousDay(CivilDate date);
// Days from a to b (b - a).
int daysBetween(CivilDate a, CivilDate b);

// Julian day (UT) of the local (IST) midnight at which the civil day begins.
double localMidnightUt(CivilDate date);
// Minutes after the local midnight that begins `day`; may be negative or
// exceed 1440 for instants outside that day.
double minutesAfterMidnight(double jdUt, CivilDate day);
// The civil (IST) date on which the instant falls.
CivilDate civilDateOf(double jdUt);

}  // namespace almanac
