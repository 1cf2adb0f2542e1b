#pragma once
// Everything the sky gives the day records of a run of civil days at
// Hyderabad, computed once: rise and set times, signs at sunrise, the four
// elements' timelines and the lunar months.
#include <optional>
#include <vector>

#include "almanac/astro/civil_date.h"
#include "almanac/calendar/element_timeline.h"
#include "almanac/calendar/lunar_calendar.h"

namespace almanac::daily {

struct DaySky {
    CivilDate date;
    double midnight;  // JD UT of the local midnight that begins the day
    double sunrise;   // JD UT
    double sunset;
    std::optional<double> moonrise;
    std::optional<double> moonset;
    int sunSign;   // sidereal, at sunrise: 0 Mesha .. 11 Meena
    int moonSign;
};

class DailySky {
public:
    // Holds the whole months of first..last: a record reads the other days
    // of its month too.
    DailySky(CivilDate first, CivilDate last);

    // Throws std::out_of_range for a day outside those months.
    const DaySky& day(CivilDate date) const;
    const LunarMonth& lunarMonthOf(CivilDate date) const;

    const ElementTimeline& tithis() const { return lunar_.tithis(); }
    const ElementTimeline& karanas() const { return karanas_; }
    const ElementTimeline& nakshatras() const { return nakshatras_; }
    const ElementTimeline& yogas() const { return yogas_; }

private:
    CivilDate first_;
    CivilDate last_;
    std::vector<DaySky> days_;
    LunarCalendar lunar_;
    ElementTimeline karanas_;
    ElementTimeline nakshatras_;
    ElementTimeline yogas_;
};

// The sky of the covered months, computed on first use.
const DailySky& coveredSky();

}  // namespace almanac::daily
