#include "core/rules/covered_range.h"

namespace covered_range {

Day nearestCoveredDay(Day day) {
    const int months = monthsFromFirst(day.year, day.month);
    if (months < 0) return firstDay;
    if (months >= monthCount) return lastDay;
    return day;
}

}  // namespace covered_range
