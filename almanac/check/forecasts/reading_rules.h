#pragma once
// What a reader of a printed almanac would catch in the month texts: a
// matter spoken of twice, a matter praised and warned of with nothing to
// join the two, an opening the month does not bear out, and a sentence that
// stands again in the next month.
#include <array>
#include <string>
#include <string_view>

#include "almanac/check/forecasts/forecast_findings.h"

namespace almanac::check {

// `text` is the month's text after its heading; `month` 1 .. 12.
void checkMonthReading(int month, std::string_view text, ForecastFindings& out);

// The twelve texts, after their headings, January first.
void checkConsecutiveMonths(const std::array<std::string, 12>& texts, ForecastFindings& out);

}  // namespace almanac::check
