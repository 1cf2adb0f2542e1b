#pragma once
// What the forecast documents must say where the almanac fixes it: the
// given titles and pada lines, the headings' month names and the nakshatras
// in their order. Written out apart from the forecast engine's tables, so
// that a wrong entry there shows here.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanac::check {

inline constexpr std::array<std::string_view, 12> kForecastSignWords = {
    "mesh", "vrishabha", "mithun", "karka", "simha", "kanya",
    "thula", "vrichika", "dhanu", "makara", "kumba", "meena"};
std::optional<int> forecastSignIndex(std::string_view signWord);

// The whole title, for the signs whose title the almanac gives.
std::optional<std::string_view> givenTitle(int sign);
// The three pada lines, for the signs whose lines the almanac gives.
std::optional<std::array<std::string_view, 3>> givenPadaLines(int sign);

// January .. December as the headings write them.
std::string_view headingMonthName(int month);
// " - ", or " : " for meena.
std::string_view headingSeparator(int sign);
// "2025 జనవరి - ": what a month's paragraph opens with.
std::string monthHeading(int sign, int month);

// The spellings a pada line may give each nakshatra (0 Ashvini .. 26 Revati).
const std::vector<std::string_view>& nakshatraSpellings(int nakshatra);

}  // namespace almanac::check
