#pragma once
// Every observance of the covered months, found once from the sky and the
// tables of rules.
#include <vector>

#include "almanac/calendar/lunar_calendar.h"
#include "almanac/documents/covered_months.h"
#include "almanac/festivals/day_times.h"
#include "almanac/festivals/observance.h"

namespace almanac {

class ObservanceCalendar {
public:
    ObservanceCalendar();
    // The month's observances in date order, each day's by importance.
    std::vector<Observance> observancesIn(CoveredMonth month) const;
    // The month's commemorations, in the order a short month takes them.
    std::vector<Observance> commemorationsIn(CoveredMonth month) const;

    const LunarCalendar& lunar() const { return lunar_; }
    const DayTimesTable& days() const { return days_; }

private:
    LunarCalendar lunar_;
    DayTimesTable days_;
    std::vector<Observance> observances_;     // covered months, sorted
    std::vector<Observance> commemorations_;  // covered months, table order
};

// Computed on first use.
const ObservanceCalendar& observanceCalendar();

}  // namespace almanac
