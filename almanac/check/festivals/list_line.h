#pragma once
// The grammar of one festival list line: "DD", a gap, observance names
// joined by " , ", optionally " ," carried over, optionally one blank.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanac::check {

struct ListLine {
    enum Gap { Opening, Continuation, Malformed };
    int day;
    Gap gap;  // two blanks and a tab; two tabs (and a blank) on a continuation
    std::vector<std::string> names;
    bool carriesSeparator;  // ends with " ,"
};

// The parts of `text` between each two occurrences of `separator`.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);

// A fault in a line: the rule and what was found.
using LineFault = std::function<void(const char* rule, std::string text)>;

// The line, or nothing when its day number cannot be read. Faults of rules
// "day-number", "gap", "separator", "line-end" and those of the names go to
// `fault`; the names are still read past a fault where they can be.
std::optional<ListLine> parseListLine(std::string_view text, int daysInMonth, const LineFault& fault);

// The faults of one observance name: rule "name" (its characters and form:
// Telugu words, single blanks, hyphens inside words, one bracketed second
// name at the end), "zero-width" (a non-joiner not after a virama) and
// "normalisation" (not in form C).
void checkObservanceName(std::string_view name, const LineFault& fault);

}  // namespace almanac::check
