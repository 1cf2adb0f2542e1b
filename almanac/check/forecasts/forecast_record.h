#pragma once
// A forecast document read from its stored markup, where the rules about the
// stored form (declaration, line-break tags, entities) can still be seen.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/check/forecasts/forecast_findings.h"

namespace almanac::check {

struct ForecastRecord {
    std::string title;
    std::array<std::string, 3> padaLines;
    std::array<std::string, 12> paragraphs;  // January .. December, headings included
};

// The record's parts, with blanks, tabs and line breaks dropped at the ends of
// each; nothing when the container, the markup or the order is broken, which
// is then reported.
std::optional<ForecastRecord> readForecastRecord(std::string_view document, ForecastFindings& out);

}  // namespace almanac::check
