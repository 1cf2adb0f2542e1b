#pragma once
// The twelve signs in their order, Mesha first, as the forecasts name them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace almanac::forecast {

inline constexpr int kSignCount = 12;

// The registry's sign words: "mesh", "vrishabha", ..., "meena".
inline constexpr std::array<std::string_view, kSignCount> kSignWords = {
    "mesh", "vrishabha", "mithun", "karka", "simha", "kanya",
    "thula", "vrichika", "dhanu", "makara", "kumba", "meena"};

// 0 for "mesh" .. 11 for "meena", or nothing for any other word.
std::optional<int> signIndex(std::string_view signWord);

// "Mesh_2025": the forecast's document name.
std::string forecastDocumentName(int sign);

}  // namespace almanac::forecast
