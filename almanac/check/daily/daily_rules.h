#pragma once
// Every rule the daily tables follow, as a table: a name and a check over the
// whole sequence of days.
#include <functional>
#include <string>
#include <vector>

#include "almanac/check/daily/findings.h"

namespace almanac::check {

struct DailyRule {
    std::string name;
    std::function<void(const DailySequence&, FindingSink&)> check;
};
const std::vector<DailyRule>& dailyRules();

// Runs every rule over the sequence; no findings means the tables keep them all.
std::vector<Finding> validateDailyTables(const DailySequence& sequence);

}  // namespace almanac::check
