#pragma once
// What the checks report: one finding per broken rule and place.
#include <string>
#include <string_view>
#include <vector>

#include "almanac/check/daily/daily_sequence.h"

namespace almanac::check {

struct Finding {
    std::string table;  // "December_2024"
    int day;            // day of the month; 0 for the table as a whole
    std::string rule;
    std::string text;
};
// "December_2024 day 5 [rule] text", for messages.
std::string describe(const Finding& finding);

// Collects the findings of one rule.
class FindingSink {
public:
    FindingSink(std::string_view rule, std::vector<Finding>& out) : rule_(rule), out_(out) {}
    void add(const Day& day, std::string text) { add(day.table->name, day.date.day, std::move(text)); }
    void add(const DailyTable& table, std::string text) { add(table.name, 0, std::move(text)); }
    void add(const std::string& table, int day, std::string text) {
        out_.push_back({table, day, std::string(rule_), std::move(text)});
    }

private:
    std::string_view rule_;
    std::vector<Finding>& out_;
};

}  // namespace almanac::check
