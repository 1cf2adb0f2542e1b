#pragma once
// Observances kept on the sun's sidereal motion: its entry into each sign
// (sankramanam) and into each nakshatra (the start of a karthe).
#include <string_view>
#include <vector>

#include "almanac/festivals/observance.h"

namespace almanac {

// "మేష సంక్రమణం" for sign 0 (Mesha) .. sign 11 (Meena).
std::string_view sankramanamName(int sign);
// "అశ్విని కార్తె ప్రారంభం" for nakshatra 0 (Ashvini) .. 26 (Revati).
std::string_view kartheStartName(int nakshatra);

// A festival counted in days from the day of a sankranti (the day of the
// sun's entry, or the next day when it enters after sunset).
struct SankrantiRule {
    std::string_view name;
    int sign;
    int dayOffset;
    ObservanceKind kind;
};
const std::vector<SankrantiRule>& sankrantiFestivalRules();

}  // namespace almanac
