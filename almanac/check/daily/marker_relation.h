#pragma once
// The month grid's new-moon and full-moon markers against the daily tables:
// the marked days are the days whose Thidi marks that tithi at sunrise.
#include <vector>

#include "almanac/check/daily/findings.h"

namespace almanac::check {

enum class MoonMarker { NewMoon, FullMoon };

// The days of a month whose sunrise falls in the new-moon or the full-moon tithi.
struct MoonSunriseDays {
    CoveredMonth month;
    std::vector<int> newMoon;
    std::vector<int> fullMoon;
};
// For every month whose table was read whole.
std::vector<MoonSunriseDays> moonSunriseDays(const DailySequence& s);

// A month where the marker tables and the sunrise tithis at Hyderabad part.
struct MarkerException {
    CoveredMonth month;
    MoonMarker marker;
    std::vector<int> sunriseDays;  // as the tables give them; the markers stay as listed
    const char* why;
};
const std::vector<MarkerException>& markerExceptions();

// Findings for every other disagreement, and for an exception that no longer disagrees.
std::vector<Finding> checkMoonMarkers(const std::vector<MoonSunriseDays>& months);

}  // namespace almanac::check
