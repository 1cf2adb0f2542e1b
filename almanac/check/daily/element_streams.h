#pragma once
// Follows the tithis, nakshatras, yogas and karanas that the days name through
// their cycles: which position each named element holds, and where a name
// does not continue the names before it (within a day, or from one day to the
// next, across months too).
#include <functional>
#include <string>
#include <vector>

#include "almanac/check/daily/daily_sequence.h"

namespace almanac::check {

// Fills the sequence's four streams from its days' read values.
void followElementStreams(DailySequence& sequence);

// Fixes the items' positions in a cycle whose names are given per item (the
// form of the item's notation set; "" for a position its set never names).
// Where names are shared by several positions, the run of items decides.
void followCycle(ElementStream& stream, const std::function<const std::vector<std::string>&(const StreamItem&)>& namesOf);

}  // namespace almanac::check
