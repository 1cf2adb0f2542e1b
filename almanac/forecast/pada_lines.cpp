#include "almanac/forecast/pada_lines.h"

#include <string_view>
#include <vector>

#include "almanac/forecast/pada_table.h"
#include "almanac/forecast/zodiac_signs.h"

namespace almanac::forecast {
namespace {

constexpr std::string_view kSpaced = ", ";
constexpr std::string_view kTight = ",";

struct SignStyle {
    std::string_view teluguName;  // ends in "రాశి", joined or after a blank
    std::string_view separator;   // between pada numbers and between syllables
};

constexpr std::array<SignStyle, kSignCount> kSignStyles = {{
    {"మేషరాశి", kSpaced},
    {"వృషభ రాశి", kSpaced},
    {"మిధునరాశి", kTight},
    {"కర్కాటక రాశి", kSpaced},
    {"సింహ రాశి", kTight},
    {"కన్యా రాశి", kTight},
    {"తులా రాశి", kTight},
    {"వృశ్చిక రాశి", kSpaced},
    {"ధనూరాశి", kTight},
    {"మకర రాశి", kSpaced},
    {"కుంభ రాశి", kSpaced},
    {"మీన రాశి", kTight},
}};

enum class Run { Numbers, Syllables };

// Lines whose separators depart from their sign's style, as the almanac wrote them.
struct SeparatorException {
    int sign;
    int line;  // 0 .. 2
    Run run;
    int gap;   // 0 for the separator after the first item
    std::string_view separator;
};
constexpr SeparatorException kSeparatorExceptions[] = {
    {0, 1, Run::Syllables, 1, kTight},
    {2, 1, Run::Syllables, 2, kSpaced},
    {2, 2, Run::Syllables, 0, kSpaced},
    {2, 2, Run::Syllables, 1, kSpaced},
};

// Lines that write the pada word in a form of their own.
struct PadaWordException {
    int sign;
    int line;
    std::string_view word;
};
constexpr PadaWordException kPadaWordExceptions[] = {
    {2, 2, "పా||"},
    {11, 0, "పాదం"},
};

std::string_view separatorAt(int sign, int line, Run run, int gap) {
    for (const auto& e : kSeparatorExceptions)
        if (e.sign == sign && e.line == line && e.run == run && e.gap == gap) return e.separator;
    return kSignStyles[sign].separator;
}

std::string_view padaWord(int sign, int line, bool single) {
    for (const auto& e : kPadaWordExceptions)
        if (e.sign == sign && e.line == line) return e.word;
    return single ? "పాదము" : "పాదములు";
}

template <class ItemText>
std::string joined(const std::vector<Pada>& padas, int sign, int line, Run run, ItemText itemText) {
    std::string out;
    for (std::size_t i = 0; i < padas.size(); ++i) {
        if (i > 0) out += separatorAt(sign, line, run, static_cast<int>(i) - 1);
        out += itemText(padas[i]);
    }
    return out;
}

std::string padaLine(int sign, int line, const std::vector<Pada>& padas) {
    const bool single = padas.size() == 1;
    const std::string numbers = single ? std::to_string(padas[0].quarter) + "వ"
                                       : joined(padas, sign, line, Run::Numbers,
                                                [](Pada p) { return std::to_string(p.quarter); });
    const std::string syllables =
        joined(padas, sign, line, Run::Syllables, [](Pada p) { return std::string(padaSyllable(p)); });
    return std::string(nakshatraName(padas[0].nakshatra)) + " " + numbers + " " +
           std::string(padaWord(sign, line, single)) + " (" + syllables + ")";
}

}  // namespace

std::string forecastTitle(int sign) {
    return "2025 - " + std::string(kSignStyles.at(sign).teluguName) + " ఫలితములు";
}

std::array<std::string, kPadaLineCount> padaLines(int sign) {
    // The nine padas fall into three runs of one nakshatra each.
    std::vector<std::vector<Pada>> runs;
    for (const Pada& p : padasOfSign(sign)) {
        if (runs.empty() || runs.back().back().nakshatra != p.nakshatra) runs.emplace_back();
        runs.back().push_back(p);
    }
    std::array<std::string, kPadaLineCount> lines;
    for (int line = 0; line < kPadaLineCount; ++line) lines[line] = padaLine(sign, line, runs.at(line));
    return lines;
}

}  // namespace almanac::forecast
