#pragma once
// The day record's share of a day's names.
#include <string>
#include <string_view>

#include "almanac/festivals/month_list.h"

namespace almanac {

// Whether a day-record value may hold the name: Telugu letters and blanks
// only (no hyphen, bracket, comma or zero-width character).
bool isDayRecordName(std::string_view name);

// The day's first two names that a day record may hold, joined by " , ";
// "" when it has none.
std::string festivalFieldOf(const ListDay& day);

}  // namespace almanac
