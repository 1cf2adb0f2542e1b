#pragma once
// The instants of one civil day at Hyderabad that observance rules look at.
#include <optional>
#include <vector>

#include "almanac/astro/civil_date.h"

namespace almanac {

struct DayTimes {
    double sunrise = 0;              // JD UT
    double sunset = 0;               // JD UT
    double nextSunrise = 0;          // sunrise of the following civil day
    std::optional<double> moonrise;  // none on the day the moon does not rise
};

// The day times of every civil day in [first, last], computed once.
class DayTimesTable {
public:
    DayTimesTable(CivilDate first, CivilDate last);
    CivilDate first() const { return first_; }
    CivilDate last() const { return last_; }
    bool covers(CivilDate date) const { return first_ <= date && date <= last_; }
    // Throws std::out_of_range outside [first, last].
    const DayTimes& at(CivilDate date) const;

private:
    CivilDate first_, last_;
    std::vector<DayTimes> days_;
};

}  // namespace almanac
