#pragma once
// The covered months in the engine's numbering (months from 1), and the names
// of the documents.
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

struct CoveredMonth {
    int year;
    int month;  // 1 January .. 12 December
};

const std::vector<CoveredMonth>& coveredMonths();

// "December", ..., with April spelled "Aprial" as the document names want.
std::string monthClassWord(int month);
// "December_2024": the daily table's document name.
std::string dailyTableName(CoveredMonth m);
// "DecemberF_2024": the festival list's document name.
std::string festivalListName(CoveredMonth m);
// "Mesh_2025": the forecast's document name, for a sign word ("mesh").
std::string forecastName(std::string_view signWord);

}  // namespace almanac
