#include "platform/services/device_clock.h"

#include "platform/services/civil_calendar.h"

namespace platform {

int DeviceClock::weekday(int fullYear, int month, int dayOfMonth) {
    using namespace std::chrono;
    // Month overflow moves whole years; day overflow is counted in days.
    const year_month first = year(fullYear) / January + months(month);
    const sys_days day = sys_days(first / 1) + days(dayOfMonth - 1);
    return civil_calendar::weekday(year_month_day(day));
}

}  // namespace platform
