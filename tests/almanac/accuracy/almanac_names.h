#pragma once
// The tithi, nakshatra and yoga names of the daily tables in both notation
// sets, read back to the numbers of the reference computation. The lists are
// the checks' own, kept apart from the generator's, so that a misspelt or
// misplaced name there is caught.
#include <string_view>
#include <vector>

#include "almanac/check/daily/day_record_values.h"

namespace accuracy {

using almanac::check::NotationSet;

// Tithi positions 1 .. 30 that carry the name: two for the fourteen names
// shared by both fortnights, one for the full and the new moon, none for a
// name outside the set.
std::vector<int> tithiPositionsNamed(std::string_view name, NotationSet set);
// Nakshatra or yoga number 1 .. 27 as a list of one, or none for a name
// outside the set.
std::vector<int> nakshatraNumbersNamed(std::string_view name, NotationSet set);
std::vector<int> yogaNumbersNamed(std::string_view name, NotationSet set);

}  // namespace accuracy
