#pragma once
// What a Thidi, Nakshatram or Yogam value says, in one shape: the elements it
// names in order, with their end times, and the one it shows current at
// sunrise.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/check/daily/day_record_values.h"

namespace accuracy {

struct WrittenElement {
    std::string name;
    std::optional<int> endMinutes;  // after the day's midnight; none past the day's end
};

struct WrittenElements {
    std::vector<WrittenElement> named;
    std::optional<std::string> atSunrise;  // none when the value does not show it
};

// A transition text: the name with the sunrise mark is current at sunrise.
std::optional<WrittenElements> fromTransition(std::string_view value, almanac::check::NotationSet set);
// A Yogam end-time list: the first yoga that ends after the written sunrise,
// or the whole-day yoga, is current at sunrise; a list whose yogas all end
// before sunrise does not show it.
std::optional<WrittenElements> fromYogam(std::string_view value, int sunriseMinutes);

}  // namespace accuracy
