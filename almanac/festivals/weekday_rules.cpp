#include "almanac/festivals/weekday_rules.h"

namespace almanac {

const std::vector<WeekdayRule>& weekdayRules() {
    constexpr int kMonday = 1;
    constexpr int kTuesday = 2;
    constexpr int kFriday = 5;
    static const std::vector<WeekdayRule> rules = {
        // The city's holiday after the last Sunday of Bonalu in Ashadha.
        {"బోనాలు", regular(Ashadha), kMonday, WeekdayRule::Last, false, ObservanceKind::Festival},
        {"మంగళగౌరీ వ్రతం", regular(Shravana), kTuesday, WeekdayRule::Every, false, ObservanceKind::LunarVrata},
        {"వరలక్ష్మీ వ్రతం", regular(Shravana), kFriday, WeekdayRule::Last, true, ObservanceKind::Festival},
        {"సోమవారం వృతం", regular(Karthika), kMonday, WeekdayRule::Every, false, ObservanceKind::LunarVrata},
    };
    return rules;
}

}  // namespace almanac
