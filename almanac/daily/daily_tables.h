#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "almanac/astro/civil_date.h"

#include "almanac/documents/covered_months.h"

namespace almanac {

namespace daily {
class DailySky;
}

// The daily table of one covered month, as the XML text of its document.
std::string dailyTableXml(CoveredMonth month);
// The same from a sky computed for a range that holds the month, taking the
// Festival values from `festivalOf` (the one above takes festivalField).
using FestivalSource = std::function<std::string(CivilDate)>;
std::string dailyTableXml(const daily::DailySky& sky, CoveredMonth month, const FestivalSource& festivalOf);
// Writes the 25 daily tables into the folder.
void writeDailyTables(const std::filesystem::path& monthsDir);

}  // namespace almanac
