#pragma once
// Amanta lunar months as the tables count them in days: a masa begins on the
// first day whose sunrise falls past a new moon and is named by the sun's
// sign at sunrise on the last day of the masa before it.
#include <string>
#include <vector>

#include "almanac/astro/civil_date.h"
#include "almanac/calendar/element_timeline.h"

namespace almanac::daily {

struct MasaName {
    int masa;     // 0 Chaitra .. 11 Phalguna
    bool adhika;  // a leap month, which holds no change of the sun's sign
    bool operator==(const MasaName&) const = default;
};

// The masa that follows one whose last day has the sun in `signBefore` at
// sunrise (Meena gives Chaitra), when its own last day has the sun in
// `signAtEnd`. A month through which the sun keeps its sign takes the name of
// the month after it, as a leap month.
MasaName masaFollowing(int signBefore, int signAtEnd);

// "చైత్ర", or the leap month's name with its prefix joined: "అధికజ్యేష్ట".
std::string masaText(MasaName name);

struct LunarMonth {
    CivilDate firstDay;
    CivilDate lastDay;
    MasaName name;
};

// The lunar months whose days fall in first..last, from the new moons of the
// tithi timeline (which must reach a month before first and after last).
std::vector<LunarMonth> lunarMonths(const ElementTimeline& tithis, CivilDate first, CivilDate last);

}  // namespace almanac::daily
