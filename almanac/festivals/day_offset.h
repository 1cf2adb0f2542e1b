#pragma once
#include "almanac/astro/civil_date.h"

namespace almanac {

// The civil day n days after the date (before it for negative n).
inline CivilDate daysAfter(CivilDate date, int n) {
    for (; n > 0; --n) date = nextDay(date);
    for (; n < 0; ++n) date = previousDay(date);
    return date;
}

}  // namespace almanac
