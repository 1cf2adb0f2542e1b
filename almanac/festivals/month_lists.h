#pragma once
// The festival lists of the 25 covered months, computed once.
#include "almanac/documents/covered_months.h"
#include "almanac/festivals/month_list.h"

namespace almanac {

// Throws std::out_of_range for a month outside the covered range.
const MonthList& coveredMonthList(CoveredMonth month);

}  // namespace almanac
