#include "platform/services/device_clock.h"

namespace platform {

namespace {

// Days from 1 January 1970 to a proleptic Gregorian date (month 1..12).
long long daysFromCivil(long long y, long long m, long long d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int DeviceClock::weekday(int fullYear, int month, int dayOfMonth) {
    // Month overflow moves whole years; day overflow is counted in days.
    const long long year = fullYear + floorDiv(month, 12);
    const long long month0 = month - 12 * floorDiv(month, 12);
    const long long days = daysFromCivil(year, month0 + 1, 1) + (dayOfMonth - 1);
    // 1 January 1970 was a Thursday (4).
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

}  // namespace platform
