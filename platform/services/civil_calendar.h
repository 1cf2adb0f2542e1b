#pragma once
// Gregorian dates in <chrono>'s calendar types: the one place where the app
// and the engine count days, weekdays and month lengths. The app numbers
// months from 0 and the civil calendar from 1; they meet only here.
#include <chrono>

namespace civil_calendar {

// Month index 0 January .. 11 December to the civil month, and back.
constexpr std::chrono::month civilMonth(int monthIndex) { return std::chrono::month(static_cast<unsigned>(monthIndex + 1)); }
constexpr int monthIndex(std::chrono::month month) { return static_cast<int>(static_cast<unsigned>(month)) - 1; }

// Days since 1 January 1970.
inline long daysSinceEpoch(std::chrono::year_month_day date) {
    return static_cast<long>(std::chrono::sys_days(date).time_since_epoch().count());
}
inline std::chrono::year_month_day dateOfDay(long daysSinceEpoch) {
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(daysSinceEpoch)));
}

// 0 Sunday .. 6 Saturday.
inline int weekday(std::chrono::year_month_day date) {
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding());
}

constexpr int daysInMonth(std::chrono::year_month month) {
    return static_cast<int>(static_cast<unsigned>((month / std::chrono::last).day()));
}

}  // namespace civil_calendar
