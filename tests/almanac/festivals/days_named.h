#pragma once
// The days of a year on which the observance calendar names an observance.
#include <string>
#include <vector>

#include "almanac/festivals/observance_calendar.h"

inline std::vector<almanac::CivilDate> daysNamed(const std::string& name, int year) {
    std::vector<almanac::CivilDate> days;
    for (almanac::CoveredMonth m : almanac::coveredMonths())
        if (m.year == year)
            for (const almanac::Observance& o : almanac::observanceCalendar().observancesIn(m))
                if (o.name == name) days.push_back(o.date);
    return days;
}
