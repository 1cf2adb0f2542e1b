#include "core/rules/covered_range.h"

namespace covered_range {

namespace {
int monthNumber(const Day& d) { return d.year * 12 + d.month; }
}  // namespace

Day nearestCoveredDay(Day day) {
    if (monthNumber(day) < monthNumber(firstDay)) return firstDay;
    if (monthNumber(day) > monthNumber(lastDay)) return lastDay;
    return day;
}

}  // namespace covered_range
