#pragma once
// The Thidi and Nakshatram values: the element current at the day's midnight,
// the one after it, their end times and which of them holds sunrise.
#include <string>

#include "almanac/daily/month_conventions.h"

namespace almanac::daily {

struct RunningElement {
    std::string name;
    double endMinutes;  // exact, after the day's midnight; 1440 or more: past the day's end
};

// Chooses the form from the exact instants: whole-day when the first element
// outlasts the day; the sunrise mark on the first name when it ends after
// sunrise; otherwise on the second name, which either begins-and-runs-on or
// ends later the same day. Throws std::logic_error for a day that would need
// a third name, which no form can hold.
std::string transitionText(const RunningElement& atMidnight, const RunningElement& next,
                           double sunriseMinutes, NotationSet set);

}  // namespace almanac::daily
