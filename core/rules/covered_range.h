#pragma once
// The months the app has documents for: December 2024 to December 2026.
namespace covered_range {

struct Day {
    int year;
    int month;  // 0 January .. 11 December
    int dayOfMonth;
};

inline constexpr Day firstDay{2024, 11, 1};
inline constexpr Day lastDay{2026, 11, 31};

// The day itself inside the range; the range's first day for a day before
// it and its last day for a day after it.
Day nearestCoveredDay(Day day);

}  // namespace covered_range
