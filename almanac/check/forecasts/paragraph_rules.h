#pragma once
// A month's paragraph: its heading, its length and the characters it uses;
// and the zero-width non-joiner rule for any text of the record.
#include <string>
#include <string_view>

#include "almanac/check/forecasts/forecast_findings.h"

namespace almanac::check {

// `month` 1 January .. 12 December.
void checkMonthParagraph(int sign, int month, const std::string& paragraph, ForecastFindings& out);

// Every word-final virama is followed by U+200C, and U+200C follows nothing but a virama.
void checkZeroWidthNonJoiners(std::string_view where, const std::string& text, ForecastFindings& out);

}  // namespace almanac::check
