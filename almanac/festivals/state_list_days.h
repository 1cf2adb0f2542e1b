#pragma once
// Days on which Hyderabad keeps an observance as the state's holiday list
// gives it, where that list parts from the classical rule of the
// observance's row. Each names the published list it comes from.
#include <string_view>
#include <vector>

#include "almanac/astro/civil_date.h"

namespace almanac {

struct StateListDay {
    std::string_view observance;
    CivilDate day;
    std::string_view source;
};
const std::vector<StateListDay>& stateListDays();

// The state's day for the observance that its rule puts on `computed`, when
// the list keeps it within a week of that day; otherwise `computed`.
CivilDate stateListDayFor(std::string_view observance, CivilDate computed);

}  // namespace almanac
