#pragma once
// One observance on one civil day, and the kinds that rank them.
#include <string>

#include "almanac/astro/civil_date.h"

namespace almanac {

// In order of importance: a day's names are listed in this order, and the
// day record shows the first one or two of them.
enum class ObservanceKind {
    Festival,  // Hindu and temple festivals, first and last days of long ones
    Holiday,   // public holidays, Christian and Islamic days
    Ekadashi,
    MoonDay,        // the new-moon and full-moon days of the month grid
    Sankramanam,    // the sun's entry into a sign
    LunarVrata,     // the recurring monthly observances
    Karthe,         // the sun's entry into a nakshatra
    Commemoration,  // national and international days, anniversaries: fill short months
};

struct Observance {
    CivilDate date;
    std::string name;
    ObservanceKind kind;
};

}  // namespace almanac
