#pragma once
// What the festival-list checks report: one finding per broken rule and place.
#include <string>
#include <string_view>
#include <vector>

namespace almanac::check {

struct FestivalFinding {
    std::string document;  // "MarchF_2025", or the daily table's name
    int day;               // day of the month, or 0 for the whole document
    std::string rule;      // the rule's name, as in festivalListRules()
    std::string text;      // what was found
};
using FestivalFindings = std::vector<FestivalFinding>;

// The text in double quotes, for a finding's text.
inline std::string inQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

}  // namespace almanac::check
