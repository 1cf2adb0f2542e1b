#include "almanac/astro/civil_date.h"

#include <cmath>

#include "platform/services/civil_calendar.h"

namespace almanac {
namespace {

std::chrono::year_month_day chronoDate(CivilDate d) {
    return std::chrono::year(d.year) / std::chrono::month(static_cast<unsigned>(d.month)) / static_cast<unsigned>(d.day);
}

long daysFromCivil(CivilDate d) { return civil_calendar::daysSinceEpoch(chronoDate(d)); }

CivilDate civilFromDays(long z) {
    const std::chrono::year_month_day d = civil_calendar::dateOfDay(z);
    return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
            static_cast<int>(static_cast<unsigned>(d.day()))};
}

constexpr double kUnixEpochJd = 2440587.5;

}  // namespace

int daysInMonth(int year, int month) {
    return civil_calendar::daysInMonth(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)));
}

int weekday(CivilDate date) { return civil_calendar::weekday(chronoDate(date)); }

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
