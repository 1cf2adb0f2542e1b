#pragma once
#include <filesystem>
#include <string>

#include "almanac/astro/civil_date.h"
#include "almanac/documents/covered_months.h"

namespace almanac {

// The festival list of one covered month, as the XML text of its document.
std::string festivalListXml(CoveredMonth month);
// Writes the 25 festival lists into the folder.
void writeFestivalLists(const std::filesystem::path& monthsDir);
// The day record's Festival value: one or two of the day's observance names
// joined by " , ", spelled as in the month's list, or "" for a day without.
std::string festivalField(CivilDate date);

}  // namespace almanac
