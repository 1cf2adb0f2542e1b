#pragma once
// Which look the month and year titles show, and which half-year the day
// panel names, for a shown month (year, month index 0 January .. 11
// December) and a selected day index (day of month minus one). The view
// keeps these numbers as whole-valued reals.
#include <optional>
#include <string_view>

namespace calendar_titles {

inline constexpr std::string_view uttarayanam = "ఉత్తరాయణం";
inline constexpr std::string_view dakshinayanam = "దక్షిణాయనం";

// Look n of the month title shows the n-th month counted from December 2024;
// none for a year without looks (the title keeps its look).
std::optional<int> monthTitleLook(double year, double month);

// The Telugu year begins on Ugadi, 30 March 2025 and 20 March 2026; none for
// a year without a look.
std::optional<int> yearTitleLook(double year, double month, double dayIndex);

// Dakshinayanam from 17 July to 13 January, by these fixed dates whatever
// the year.
std::string_view ayanaName(double month, double dayIndex);

}  // namespace calendar_titles
