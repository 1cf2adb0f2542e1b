#pragma once
// Amanta lunar months over a run of civil days, with the tithis they are
// counted in. A masa's days begin with the first whose sunrise falls past the
// new moon that begins it; it is named by the sun's sign at sunrise on the
// last day of the masa before it.
#include <vector>

#include "almanac/astro/civil_date.h"
#include "almanac/calendar/element_timeline.h"
#include "almanac/calendar/masa_name.h"

namespace almanac {

struct LunarMonth {
    double newMoon;      // JD UT of the new moon that begins it
    double nextNewMoon;  // and of the one that ends it
    CivilDate firstDay;
    CivilDate lastDay;
    MasaName name;
};

class LunarCalendar {
public:
    // Whole lunar months covering every instant of the civil days first..last.
    LunarCalendar(CivilDate first, CivilDate last);

    // From the bright padyami of the first month to the amavasya of the last.
    const ElementTimeline& tithis() const { return tithis_; }
    const std::vector<LunarMonth>& months() const { return months_; }
    // The month holding the instant (newMoon <= jd < nextNewMoon); throws
    // std::out_of_range outside the calendar.
    const LunarMonth& monthAt(double jdUt) const;
    // The month holding the civil day, the one its sunrise falls in; throws
    // std::out_of_range outside the calendar.
    const LunarMonth& monthOf(CivilDate day) const;

private:
    ElementTimeline tithis_;
    std::vector<LunarMonth> months_;
};

}  // namespace almanac
