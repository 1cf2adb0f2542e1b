// Placeholder until the forecast composer lands.
#include "almanac/forecast/forecasts.h"

#include <stdexcept>

namespace almanac {
std::string forecastXml(const std::string&) { throw std::logic_error("forecasts not built"); }
void writeForecasts(const std::filesystem::path&) {}
}  // namespace almanac
