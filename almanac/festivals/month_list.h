#pragma once
// The days and names of one month's festival list, within the sizes a list keeps.
#include <string>
#include <string_view>
#include <vector>

#include "almanac/festivals/observance.h"

namespace almanac {

inline constexpr int kMinListDays = 17;
inline constexpr int kMaxListDays = 25;
inline constexpr int kMinListLines = 22;
inline constexpr int kMaxListLines = 36;
inline constexpr int kMaxLinesPerDay = 4;
inline constexpr int kMaxNamesPerDay = 9;
inline constexpr int kMaxNamesPerLine = 3;

struct ListDay {
    int day;                         // of the month
    std::vector<std::string> names;  // by importance
};
using MonthList = std::vector<ListDay>;  // in day order

// Two names a line keep lines short on a phone; a day of more names than
// four such lines hold takes three a line.
int namesPerLine(const ListDay& day);
int lineCount(const ListDay& day);
int lineCount(const MonthList& list);

// Every observance of the month (sorted by day), then as many of the
// commemorations, in their order, as a month short of days or lines needs.
// Throws std::runtime_error when the observances alone break a size limit or
// the commemorations cannot bring the month up to its least size.
MonthList monthList(std::string_view monthName, const std::vector<Observance>& observances,
                    const std::vector<Observance>& commemorations);

}  // namespace almanac
