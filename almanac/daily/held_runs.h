#pragma once
// The days over which a table holds one early-morning window: weeks counted
// from the 1st, the month's last two days joining the week before them
// rather than standing alone.
#include "almanac/astro/civil_date.h"

namespace almanac::daily {

struct DayRun {
    int firstDay;
    int lastDay;
};

DayRun heldRunOf(CivilDate date);

}  // namespace almanac::daily
