#pragma once
// Checks one stored forecast document against every rule of its form.
#include <string_view>

#include "almanac/check/forecasts/forecast_findings.h"

namespace almanac::check {

// `signWord` names the sign the document belongs to ("mesh" .. "meena").
ForecastFindings checkForecast(std::string_view signWord, std::string_view document);

}  // namespace almanac::check
