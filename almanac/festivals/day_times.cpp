#include "almanac/festivals/day_times.h"

#include <stdexcept>

#include "almanac/astro/ephemeris.h"

namespace almanac {

DayTimesTable::DayTimesTable(CivilDate first, CivilDate last) : first_(first), last_(last) {
    if (last < first) throw std::invalid_argument("day range ends before it begins");
    // Each day's next sunrise is the following day's sunrise: compute each once.
    std::vector<double> rises;
    for (CivilDate d = first; d <= nextDay(last); d = nextDay(d)) rises.push_back(sunrise(d));
    std::size_t i = 0;
    for (CivilDate d = first; d <= last; d = nextDay(d), ++i)
        days_.push_back({rises[i], sunset(d), rises[i + 1], riseOrSet(Body::Moon, Horizon::Rise, d)});
}

const DayTimes& DayTimesTable::at(CivilDate date) const {
    if (!covers(date)) throw std::out_of_range("day outside the computed range");
    return days_[static_cast<std::size_t>(daysBetween(first_, date))];
}

}  // namespace almanac
