#pragma once
// Observances of the Gregorian calendar: fixed days of the year, the Easter
// days of the computus, and the Islamic days as observed in India.
#include <string_view>
#include <vector>

#include "almanac/astro/civil_date.h"
#include "almanac/festivals/observance.h"

namespace almanac {

struct FixedDay {
    int month;
    int day;
    std::string_view name;
    // Holiday: always listed. Commemoration: listed only to fill a short month.
    ObservanceKind kind;
};
// In the order in which a short month takes the commemorations.
const std::vector<FixedDay>& fixedDays();

struct EasterDay {
    int daysFromEaster;
    std::string_view name;
};
const std::vector<EasterDay>& easterDays();
// Easter Sunday of the Gregorian computus.
CivilDate easterSunday(int year);

struct DatedDay {
    CivilDate date;
    std::string_view name;
};
// The Islamic calendar follows the sighted moon, so its days are those
// observed in India, not computed.
const std::vector<DatedDay>& islamicDays();

}  // namespace almanac
