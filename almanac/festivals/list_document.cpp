#include "almanac/festivals/list_document.h"

#include <algorithm>

namespace almanac {
namespace {

constexpr const char* kOpeningGap = "  \t";
constexpr const char* kContinuationGap = "\t\t";
constexpr const char* kSeparator = " , ";
constexpr const char* kCarriedSeparator = " ,";
constexpr const char* kLineEnd = "<br></br>\n";

std::string twoDigits(int day) { return {static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)}; }

}  // namespace

std::string festivalListDocument(const MonthList& list) {
    std::string out = "<level x=\"325\" y=\"100\">\n<record>\n";
    for (const ListDay& day : list) {
        const auto perLine = static_cast<std::size_t>(namesPerLine(day));
        for (std::size_t first = 0; first < day.names.size(); first += perLine) {
            out += twoDigits(day.day);
            out += first == 0 ? kOpeningGap : kContinuationGap;
            const std::size_t end = std::min(day.names.size(), first + perLine);
            for (std::size_t i = first; i < end; ++i) {
                if (i > first) out += kSeparator;
                out += day.names[i];
            }
            if (end < day.names.size()) out += kCarriedSeparator;
            out += kLineEnd;
        }
    }
    out += "</record>\n</level>\n";
    return out;
}

}  // namespace almanac
