#include "almanac/daily/held_runs.h"

#include <algorithm>

namespace almanac::daily {
namespace {

constexpr int kWeek = 7;
constexpr int kShortestRun = 3;

}  // namespace

DayRun heldRunOf(CivilDate date) {
    const int monthEnd = daysInMonth(date.year, date.month);
    // The last run that starts a week and still has kShortestRun days.
    const int lastStart = ((monthEnd - kShortestRun) / kWeek) * kWeek + 1;
    const int first = std::min(((date.day - 1) / kWeek) * kWeek + 1, lastStart);
    const int last = first == lastStart ? monthEnd : first + kWeek - 1;
    return {first, last};
}

}  // namespace almanac::daily
