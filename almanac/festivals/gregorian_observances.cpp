#include "almanac/festivals/day_offset.h"
#include "almanac/festivals/observance_finders.h"

namespace almanac {

std::vector<Observance> fixedDayObservances(int firstYear, int lastYear, ObservanceKind kind) {
    std::vector<Observance> found;
    for (int year = firstYear; year <= lastYear; ++year)
        for (const FixedDay& f : fixedDays())
            if (f.kind == kind) found.push_back({{year, f.month, f.day}, std::string(f.name), f.kind});
    return found;
}

std::vector<Observance> easterObservances(int firstYear, int lastYear) {
    std::vector<Observance> found;
    for (int year = firstYear; year <= lastYear; ++year)
        for (const EasterDay& e : easterDays())
            found.push_back(
                {daysAfter(easterSunday(year), e.daysFromEaster), std::string(e.name), ObservanceKind::Holiday});
    return found;
}

std::vector<Observance> islamicObservances() {
    std::vector<Observance> found;
    for (const DatedDay& d : islamicDays()) found.push_back({d.date, std::string(d.name), ObservanceKind::Holiday});
    return found;
}

}  // namespace almanac
