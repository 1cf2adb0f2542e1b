#pragma once
// The forecast's bold title and its three pada lines, written from the pada
// table in each sign's own style of separators.
#include <array>
#include <string>

namespace almanac::forecast {

inline constexpr int kPadaLineCount = 3;

// "2025 - మేషరాశి ఫలితములు".
std::string forecastTitle(int sign);
// "భరణి 1, 2, 3, 4 పాదములు (లీ, లూ,లే, లో)": one line per nakshatra of the
// sign, in pada order.
std::array<std::string, kPadaLineCount> padaLines(int sign);

}  // namespace almanac::forecast
