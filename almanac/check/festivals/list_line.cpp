#include "almanac/check/festivals/list_line.h"

#include "almanac/check/festivals/festival_findings.h"
#include "almanac/check/text/telugu_text.h"

namespace almanac::check {
namespace {

constexpr std::string_view kOpeningGap = "  \t";
constexpr std::string_view kContinuationGap = "\t\t";
constexpr std::string_view kSeparator = " , ";
constexpr std::string_view kCarried = " ,";

// A word: parts of Telugu letters (and non-joiners) joined by single hyphens.
bool isWord(std::string_view word) {
    for (std::string_view part : split(word, "-")) {
        const auto cps = decodeUtf8(part);
        if (!cps || cps->empty()) return false;
        bool letter = false;
        for (char32_t c : *cps) {
            if (!isTelugu(c) && c != kZeroWidthNonJoiner) return false;
            letter = letter || isTelugu(c);
        }
        if (!letter) return false;
    }
    return true;
}

bool isWords(std::string_view text) {
    for (std::string_view word : split(text, " "))
        if (!isWord(word)) return false;
    return true;
}

}  // namespace

std::vector<std::string_view> split(std::string_view s, std::string_view by) {
    std::vector<std::string_view> parts;
    for (std::size_t at = s.find(by); at != std::string_view::npos; at = s.find(by)) {
        parts.push_back(s.substr(0, at));
        s.remove_prefix(at + by.size());
    }
    parts.push_back(s);
    return parts;
}

void checkObservanceName(std::string_view name, const LineFault& fault) {
    const std::string shown = inQuotes(name);
    const auto cps = decodeUtf8(name);
    if (!cps) {
        fault("name", shown + " is not UTF-8");
        return;
    }
    for (std::size_t i = 0; i < cps->size(); ++i)
        if ((*cps)[i] == kZeroWidthNonJoiner && (i == 0 || (*cps)[i - 1] != kTeluguVirama))
            fault("zero-width", shown + " holds a zero-width non-joiner that does not follow a virama");
    if (!isTeluguNfc(*cps)) fault("normalisation", shown + " is not in normalisation form C");
    // One second name may stand in brackets at the end, after one blank.
    std::string_view main = name;
    std::string_view second;
    if (!name.empty() && name.back() == ')') {
        const std::size_t open = name.rfind(" (");
        if (open != std::string_view::npos) {
            main = name.substr(0, open);
            second = name.substr(open + 2, name.size() - open - 3);
            if (second.empty()) second = "(";  // fails isWords below
        }
    }
    if (!isWords(main) || (!second.empty() && !isWords(second)))
        fault("name", shown + ": Telugu words, single blanks, hyphens inside words, one bracketed second name");
}

std::optional<ListLine> parseListLine(std::string_view text, int daysInMonth, const LineFault& fault) {
    const std::string shown = inQuotes(text);
    const auto digit = [&](std::size_t i) { return text.size() > i && text[i] >= '0' && text[i] <= '9'; };
    if (!digit(0) || !digit(1) || (text.size() > 2 && text[2] >= '0' && text[2] <= '9')) {
        fault("day-number", shown + " must begin with a two-digit day");
        return std::nullopt;
    }
    ListLine line{(text[0] - '0') * 10 + (text[1] - '0'), ListLine::Opening, {}, false};
    if (line.day < 1 || line.day > daysInMonth) {
        fault("day-number", shown + ": no such day in the month");
        return std::nullopt;
    }
    std::string_view rest = text.substr(2);
    if (rest.substr(0, kOpeningGap.size()) == kOpeningGap) {
        rest.remove_prefix(kOpeningGap.size());
    } else if (rest.substr(0, kContinuationGap.size()) == kContinuationGap) {
        line.gap = ListLine::Continuation;
        rest.remove_prefix(kContinuationGap.size());
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    } else {
        line.gap = ListLine::Malformed;
    }
    if (line.gap == ListLine::Malformed || rest.empty() || rest.front() == ' ' || rest.front() == '\t') {
        fault("gap", shown + ": two blanks and a tab, or two tabs (and a blank) on a continuation, then the names");
        line.gap = ListLine::Malformed;
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        if (rest.empty()) return line;
    }
    if (rest.back() == ' ') rest.remove_suffix(1);  // one closing blank is allowed
    if (rest.size() >= kCarried.size() && rest.substr(rest.size() - kCarried.size()) == kCarried) {
        line.carriesSeparator = true;
        rest.remove_suffix(kCarried.size());
    } else if (rest.back() == ',' || rest.back() == ' ') {
        fault("line-end", shown + " must end with a name, or with \" ,\" before a continuation");
        while (!rest.empty() && (rest.back() == ',' || rest.back() == ' ')) rest.remove_suffix(1);
    }
    for (std::string_view name : split(rest, kSeparator)) {
        if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.find(',') != std::string_view::npos) {
            fault("separator", shown + ": names are joined by \" , \"");
            // Read on: the names are what stands between the commas.
            for (std::string_view part : split(name, ",")) {
                while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
                while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
                if (!part.empty()) line.names.emplace_back(part);
            }
            continue;
        }
        checkObservanceName(name, fault);
        line.names.emplace_back(name);
    }
    return line;
}

}  // namespace almanac::check
