#pragma once
// Writes a month's festival list as its document.
#include <string>

#include "almanac/festivals/month_list.h"

namespace almanac {

// The document text: the root `level`, one `record`, and the lines of each
// day (names per line as `namesPerLine` says), as "DD", a gap, the names joined by " , ", and an empty
// `br`; a line that the day's next line continues carries the separator over.
std::string festivalListDocument(const MonthList& list);

}  // namespace almanac
