#pragma once
#include <filesystem>
#include <string>

#include "almanac/documents/covered_months.h"

namespace almanac {

namespace daily {
class DailySky;
}

// The daily table of one covered month, as the XML text of its document.
std::string dailyTableXml(CoveredMonth month);
// The same from a sky computed for a range that holds the month.
std::string dailyTableXml(const daily::DailySky& sky, CoveredMonth month);
// Writes the 25 daily tables into the folder.
void writeDailyTables(const std::filesystem::path& monthsDir);

}  // namespace almanac
