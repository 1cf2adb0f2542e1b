// Placeholder until the daily-table writer lands.
#include "almanac/daily/daily_tables.h"

#include <stdexcept>

namespace almanac {
std::string dailyTableXml(CoveredMonth) { throw std::logic_error("daily tables not built"); }
void writeDailyTables(const std::filesystem::path&) {}
}  // namespace almanac
