#pragma once
// The forecast's title and its three pada lines.
#include <array>
#include <string>

#include "almanac/check/forecasts/forecast_findings.h"

namespace almanac::check {

// The given title exactly; for the other signs, "2025 - " + the sign's name
// ending in "రాశి" + " ఫలితములు".
void checkTitle(int sign, const std::string& title, ForecastFindings& out);

// The given lines exactly; for every sign, the nine padas that follow the
// previous sign's, in the line form "name numbers word (syllables)".
void checkPadaLines(int sign, const std::array<std::string, 3>& lines, ForecastFindings& out);

}  // namespace almanac::check
