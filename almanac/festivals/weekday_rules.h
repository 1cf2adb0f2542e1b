#pragma once
// Observances kept on a weekday of a lunar month.
#include <string_view>
#include <vector>

#include "almanac/festivals/observance.h"
#include "almanac/festivals/tithi_rules.h"

namespace almanac {

struct WeekdayRule {
    enum Which { Last, Every };
    std::string_view name;
    MonthMatch month;
    int weekday;  // 0 Sunday .. 6 Saturday
    Which which;
    // Only days of the bright fortnight before the full-moon day count.
    bool beforeFullMoon;
    ObservanceKind kind;
};

const std::vector<WeekdayRule>& weekdayRules();

}  // namespace almanac
