#include "almanac/check/forecasts/pada_line_rules.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "almanac/check/forecasts/forecast_reference.h"
#include "almanac/check/text/telugu_text.h"

namespace almanac::check {
namespace {

struct PadaLineParts {
    std::string_view nakshatra;
    std::vector<int> quarters;
    bool ordinal = false;  // "4వ"
    std::string_view word;
    std::vector<std::string_view> syllables;
};

// "a,b, c" -> {"a", "b", "c"}: a comma, then at most one blank.
std::optional<std::vector<std::string_view>> commaList(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        if (text.starts_with(' ')) text.remove_prefix(1);
    }
    for (auto item : items)
        if (item.empty() || item.find(' ') != std::string_view::npos) return std::nullopt;
    return items;
}

std::optional<PadaLineParts> parsePadaLine(std::string_view line) {
    const std::size_t open = line.find(" (");
    if (open == std::string_view::npos || !line.ends_with(')')) return std::nullopt;
    const std::string_view head = line.substr(0, open);
    const std::size_t firstBlank = head.find(' ');
    const std::size_t lastBlank = head.rfind(' ');
    if (firstBlank == std::string_view::npos || firstBlank == lastBlank) return std::nullopt;

    PadaLineParts parts;
    parts.nakshatra = head.substr(0, firstBlank);
    parts.word = head.substr(lastBlank + 1);
    std::string_view numbers = head.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    if (numbers.ends_with("వ")) {
        parts.ordinal = true;
        numbers.remove_suffix(std::string_view("వ").size());
    }
    const auto numberItems = commaList(numbers);
    const auto syllables = commaList(line.substr(open + 2, line.size() - open - 3));
    if (!numberItems || !syllables) return std::nullopt;
    for (auto n : *numberItems) {
        if (n.size() != 1 || n[0] < '1' || n[0] > '4') return std::nullopt;
        parts.quarters.push_back(n[0] - '0');
    }
    parts.syllables = *syllables;
    return parts;
}

struct ExpectedLine {
    int nakshatra;
    std::vector<int> quarters;
};

// Pada k of the 108 (0 = the first of Ashvini) belongs to sign k / 9.
std::vector<ExpectedLine> expectedLines(int sign) {
    std::vector<ExpectedLine> lines;
    for (int k = sign * 9; k < sign * 9 + 9; ++k) {
        if (lines.empty() || lines.back().nakshatra != k / 4) lines.push_back({k / 4, {}});
        lines.back().quarters.push_back(k % 4 + 1);
    }
    return lines;
}

std::string lineLabel(int line) { return "pada line " + std::to_string(line + 1); }

void checkDivision(int line, const std::string& text, const ExpectedLine& expected,
                   ForecastFindings& out) {
    const auto parts = parsePadaLine(text);
    auto report = [&](const std::string& what) {
        out.push_back({ForecastRule::PadaDivision, lineLabel(line) + " \"" + text + "\": " + what});
    };
    if (!parts) return report("not in the form name, numbers, pada word, syllables in parentheses");
    const auto& names = nakshatraSpellings(expected.nakshatra);
    if (std::find(names.begin(), names.end(), parts->nakshatra) == names.end())
        report("names another nakshatra than " + std::string(names.front()));
    if (parts->quarters != expected.quarters) report("names other padas than the sign's");
    const bool single = parts->quarters.size() == 1;
    if (parts->ordinal != single) report(single ? "a single pada without its ordinal" : "an ordinal on several padas");
    const bool wordFits = single ? (parts->word == "పాదము" || parts->word == "పాదం")
                                 : (parts->word == "పాదములు" || parts->word == "పా||");
    if (!wordFits) report("the pada word does not fit the number of padas");
    if (parts->syllables.size() != parts->quarters.size()) report("not one syllable per pada");
    for (auto s : parts->syllables)
        if (!isTeluguWord(s)) report("a syllable that is not Telugu");
}

}  // namespace

void checkTitle(int sign, const std::string& title, ForecastFindings& out) {
    if (const auto given = givenTitle(sign)) {
        if (title != *given) out.push_back({ForecastRule::Title, "\"" + title + "\" is not the sign's title"});
        return;
    }
    constexpr std::string_view kStart = "2025 - ", kEnd = " ఫలితములు", kRashi = "రాశి";
    std::string_view name = title;
    bool sound = name.starts_with(kStart) && name.ends_with(kEnd);
    if (sound) {
        name = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
        sound = name.ends_with(kRashi);
        if (sound) {
            name.remove_suffix(kRashi.size());
            if (name.ends_with(' ')) name.remove_suffix(1);  // "కుంభ రాశి" or "ధనూరాశి"
            sound = isTeluguWord(name);
        }
    }
    if (!sound) out.push_back({ForecastRule::Title, "\"" + title + "\" is not \"2025 - <name>రాశి ఫలితములు\""});
}

void checkPadaLines(int sign, const std::array<std::string, 3>& lines, ForecastFindings& out) {
    if (const auto given = givenPadaLines(sign))
        for (int line = 0; line < 3; ++line)
            if (lines[line] != (*given)[line])
                out.push_back({ForecastRule::PadaLineText,
                               lineLabel(line) + " \"" + lines[line] + "\" where the almanac has \"" +
                                   std::string((*given)[line]) + "\""});
    const auto expected = expectedLines(sign);
    for (int line = 0; line < 3; ++line) checkDivision(line, lines[line], expected[line], out);
}

}  // namespace almanac::check
