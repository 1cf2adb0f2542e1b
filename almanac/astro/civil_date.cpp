#include "almanac/astro/civil_date.h"

#include <cmath>

namespace almanac {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long daysFromCivil(CivilDate d) {
    const int y = d.month <= 2 ? d.year - 1 : d.year;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned mp = static_cast<unsigned>(d.month > 2 ? d.month - 3 : d.month + 9);
    const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(d.day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

CivilDate civilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(m <= 2 ? y + 1 : y), static_cast<int>(m), static_cast<int>(d)};
}

constexpr double kUnixEpochJd = 2440587.5;

}  // namespace

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int weekday(CivilDate date) {
    const long z = daysFromCivil(date);
    return static_cast<int>(((z % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

CivilDate nextDay(CivilDate date) { return civilFromDays(daysFromCivil(date) + 1); }
CivilDate previousDay(CivilDate date) { return civilFromDays(daysFromCivil(date) - 1); }
int daysBetween(CivilDate a, CivilDate b) { return static_cast<int>(daysFromCivil(b) - daysFromCivil(a)); }

double localMidnightUt(CivilDate date) {
    return kUnixEpochJd + static_cast<double>(daysFromCivil(date)) - kIstOffsetDays;
}

double minutesAfterMidnight(double jdUt, CivilDate day) {
    return (jdUt - localMidnightUt(day)) * 1440.0;
}

CivilDate civilDateOf(double jdUt) {
    return civilFromDays(static_cast<long>(std::floor(jdUt + kIstOffsetDays - kUnixEpochJd)));
}

}  // namespace almanac
