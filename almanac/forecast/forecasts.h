#pragma once
#include <filesystem>
#include <string>

namespace almanac {

// Sign words in the order of the signs: "mesh", "vrishabha", ..., "meena".
// The XML text of the 2025 forecast of one sign.
std::string forecastXml(const std::string& signWord);
// Writes the twelve forecasts into the folder.
void writeForecasts(const std::filesystem::path& rashifalDir);

}  // namespace almanac
