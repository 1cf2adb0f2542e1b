#include "almanac/festivals/state_list_days.h"

#include <cstdlib>

namespace almanac {
namespace {

// A list moves an observance by a day or two, never into another month's.
constexpr int kWithinDays = 7;

}  // namespace

const std::vector<StateListDay>& stateListDays() {
    static const std::vector<StateListDay> days = {
        // The chaturdashi holds the dawn of the 20th; the state's optional list keeps the 19th.
        {"నరక చతుర్దశి", {2025, 10, 19},
         "Telangana optional holidays 2025 (Sakshi Post, 'Telangana public holidays 2025: complete list'): 19 Oct"},
        // The amavasya holds the evening of the 10th; the state's list opens Bathukamma on the 11th.
        {"ఎంగిలి పూల బతుకమ్మ (బతుకమ్మ ప్రారంభం)", {2026, 10, 11},
         "Telangana holidays 2026, holidays on Sundays (Deccan Chronicle, 'Telangana's 2026 holiday calendar "
         "released'): opening day of Bathukamma 11 Oct"},
    };
    return days;
}

CivilDate stateListDayFor(std::string_view observance, CivilDate computed) {
    for (const StateListDay& d : stateListDays())
        if (d.observance == observance && std::abs(daysBetween(computed, d.day)) <= kWithinDays) return d.day;
    return computed;
}

}  // namespace almanac
