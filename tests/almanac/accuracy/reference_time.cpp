#include "tests/almanac/accuracy/reference_time.h"

#include <libnova/julian_day.h>

#include "platform/services/civil_calendar.h"

namespace accuracy {

namespace {
// TT - UT = 32.184 s (TT - TAI) + 37 s (TAI - UTC since 2017) - (UT1 - UTC),
// and IERS kept UT1 - UTC within a few hundredths of a second of zero over
// 2024-2026; the residue moves the moon by well under an arcsecond.
constexpr double kDeltaTSeconds = 69.18;
}  // namespace

double istMidnightUt(Date date) {
    ln_date d{date.year, date.month, date.day, 0, 0, 0.0};
    return ln_get_julian_day(&d) - kIstOffsetDays;
}

Date nextDate(Date date) {
    if (date.day < daysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

int daysInMonth(int year, int month) {
    return civil_calendar::daysInMonth(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)));
}

double terrestrialTime(double jdUt) { return jdUt + kDeltaTSeconds / 86400.0; }

}  // namespace accuracy
