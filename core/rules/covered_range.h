#pragma once
// The months the app has documents for, December 2024 to December 2026: the
// one definition that the engine, the app, the art and the registry list read.
#include <chrono>

#include "platform/services/civil_calendar.h"

namespace covered_range {

inline constexpr std::chrono::year_month firstMonth = std::chrono::year(2024) / std::chrono::December;
inline constexpr std::chrono::year_month lastMonth = std::chrono::year(2026) / std::chrono::December;

inline constexpr int firstYear = static_cast<int>(firstMonth.year());
inline constexpr int lastYear = static_cast<int>(lastMonth.year());
// The years that have a year index (0 for the first), by which the marker
// tables and the titles count.
inline constexpr int yearCount = lastYear - firstYear + 1;

// The view keeps its year and month index as whole-valued reals.
constexpr bool hasYearIndex(double year) { return year >= firstYear && year <= lastYear; }
constexpr int yearIndex(double year) { return static_cast<int>(year) - firstYear; }

// Months from the range's first month to a year and month index (0 January).
constexpr int monthsFromFirst(double year, double monthIndex) {
    return (static_cast<int>(year) - firstYear) * 12 + static_cast<int>(monthIndex) -
           civil_calendar::monthIndex(firstMonth.month());
}
inline constexpr int monthCount =
    monthsFromFirst(lastYear, civil_calendar::monthIndex(lastMonth.month())) + 1;

constexpr bool isFirstMonth(double year, double monthIndex) { return monthsFromFirst(year, monthIndex) == 0; }
constexpr bool isLastMonth(double year, double monthIndex) { return monthsFromFirst(year, monthIndex) == monthCount - 1; }

struct Day {
    int year;
    int month;  // 0 January .. 11 December
    int dayOfMonth;
};

inline constexpr Day firstDay{firstYear, civil_calendar::monthIndex(firstMonth.month()), 1};
inline constexpr Day lastDay{lastYear, civil_calendar::monthIndex(lastMonth.month()),
                             civil_calendar::daysInMonth(lastMonth)};

// The day itself inside the range; the range's first day for a day before
// it and its last day for a day after it.
Day nearestCoveredDay(Day day);

}  // namespace covered_range
