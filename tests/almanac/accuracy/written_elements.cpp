#include "tests/almanac/accuracy/written_elements.h"

namespace accuracy {

std::optional<WrittenElements> fromTransition(std::string_view value, almanac::check::NotationSet set) {
    const auto transition = almanac::check::parseTransition(value, set);
    if (!transition) return std::nullopt;
    WrittenElements written;
    for (const auto& part : transition->parts) {
        written.named.push_back({part.name, part.end});
        if (part.sunriseMark) written.atSunrise = part.name;
    }
    return written;
}

std::optional<WrittenElements> fromYogam(std::string_view value, int sunriseMinutes) {
    const auto list = almanac::check::parseEndTimeList(value);
    if (!list || list->notToday) return std::nullopt;
    WrittenElements written;
    if (list->wholeDayName) {
        written.named.push_back({*list->wholeDayName, std::nullopt});
        written.atSunrise = *list->wholeDayName;
        return written;
    }
    for (const auto& [name, end] : list->ends) {
        written.named.push_back({name, end});
        if (!written.atSunrise && end > sunriseMinutes) written.atSunrise = name;
    }
    return written;
}

}  // namespace accuracy
