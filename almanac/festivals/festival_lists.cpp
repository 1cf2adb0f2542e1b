// Placeholder until the observance engine lands.
#include "almanac/festivals/festival_lists.h"

#include <stdexcept>

namespace almanac {
std::string festivalListXml(CoveredMonth) { throw std::logic_error("festival lists not built"); }
void writeFestivalLists(const std::filesystem::path&) {}
std::string festivalField(CivilDate) { return ""; }
}  // namespace almanac
