#include "tests/almanac/accuracy/almanac_names.h"

#include <array>
#include <optional>
#include <string_view>

namespace accuracy {

namespace {

struct Spelling {
    std::string_view in2025;
    std::string_view in2026;
    std::string_view in(NotationSet set) const { return set == NotationSet::Y2025 ? in2025 : in2026; }
};

// Positions 1 .. 14 (and 16 .. 29), then the full moon.
constexpr std::array<Spelling, 15> kTithiNames{{
    {"పాడ్యమి", "పాడ్యమి"},
    {"విదియ", "విదియ"},
    {"తదియ", "తదియ"},
    {"చవితి", "చవితి"},
    {"పంచమి", "పంచమి"},
    {"షష్టి", "షష్టి"},
    {"సప్తమి", "సప్తమి"},
    {"అష్టమి", "అష్టమి"},
    {"నవమి", "నవమి"},
    {"దశమి", "దశమి"},
    {"ఏకాదశి", "ఏకాదశి"},
    {"ద్వాదశి", "ద్వాదశి"},
    {"త్రయోదశి", "త్రయోదశి"},
    {"చతుర్దశి", "చతుర్దశి"},
    {"పౌర్ణమి", "పూర్ణిమ"},
}};
constexpr std::string_view kNewMoon = "అమావాస్య";

constexpr std::array<Spelling, 27> kNakshatraNames{{
    {"అశ్విని", "అశ్విని"},
    {"భరణి", "భరణి"},
    {"కృత్తిక", "కృతిక"},
    {"రోహిణి", "రోహిణి"},
    {"మృగశిర", "మృగశిర"},
    {"ఆరుద్ర", "ఆరుద్ర"},
    {"పునర్వసు", "పునర్వసు"},
    {"పుష్యమి", "పుష్యమి"},
    {"ఆశ్లేష", "ఆశ్లేష"},
    {"మఖ", "మఖ"},
    {"పుబ్బ", "పుబ్బ"},
    {"ఉత్తర", "ఉత్తర"},
    {"హస్త", "హస్త"},
    {"చిత్తా", "చిత్త"},
    {"స్వాతి", "స్వాతి"},
    {"విశాఖ", "విశాఖ"},
    {"అనూరాధ", "అనూరాధ"},
    {"జ్యేష్ఠ", "జ్యేష్ట"},
    {"మూల", "మూల"},
    {"పూర్వాషాఢ", "పూర్వాషాఢ"},
    {"ఉత్తరాషాఢ", "ఉత్తరాషాఢ"},
    {"శ్రవణం", "శ్రవణం"},
    {"ధనిష్ఠ", "ధనిష్ట"},
    {"శతభిషం", "శతభిషం"},
    {"పూర్వాభాద్ర", "పూర్వాభాద్ర"},
    {"ఉత్తరాభాద్ర", "ఉత్తరాభాద్ర"},
    {"రేవతి", "రేవతి"},
}};

constexpr std::array<Spelling, 27> kYogaNames{{
    {"విష్కుమ్భ", "విష్కంభము"},
    {"ప్రీతి", "ప్రీతి"},
    {"ఆయుష్మాన్", "ఆయుష్మాన్"},
    {"సౌభాగ్య", "సౌభాగ్యము"},
    {"శోభన", "శోభనము"},
    {"అతిగణ్డ", "అతిగండము"},
    {"సుకర్మా", "సుకర్మము"},
    {"ధృతి", "ధృతి"},
    {"శూల", "శూలము"},
    {"గణ్డ", "గండము"},
    {"వృద్ధి", "వృద్ధి"},
    {"ధ్రువ", "ధ్రవము"},
    {"వ్యాఘాత", "వ్యాఘాతము"},
    {"హర్షణ", "హర్షణము"},
    {"వజ్ర", "వజ్రము"},
    {"సిద్ధి", "సిద్ధి"},
    {"వ్యతీపాత", "వ్యతీపాతము"},
    {"వారీయన", "పరియాన్"},
    {"పరిఘ", "పరిఘము"},
    {"శివ", "శివము"},
    {"సిద్ధ", "సిద్ధము"},
    {"సాధ్య", "సాధ్యము"},
    {"శుభ", "శుభము"},
    {"శుక్ల", "శుక్రము"},
    {"బ్రహ్మ", "బ్రహ్మము"},
    {"ఐన్ద్ర", "ఐంద్రము"},
    {"వైధృతి", "వైదృతి"},
}};

template <std::size_t N>
std::optional<int> numberIn(const std::array<Spelling, N>& names, std::string_view name, NotationSet set) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i].in(set) == name) return static_cast<int>(i) + 1;
    return std::nullopt;
}

}  // namespace

std::vector<int> tithiPositionsNamed(std::string_view name, NotationSet set) {
    if (name == kNewMoon) return {30};
    const std::optional<int> p = numberIn(kTithiNames, name, set);
    if (!p) return {};
    if (*p == 15) return {15};
    return {*p, *p + 15};
}

std::vector<int> nakshatraNumbersNamed(std::string_view name, NotationSet set) {
    const std::optional<int> n = numberIn(kNakshatraNames, name, set);
    return n ? std::vector<int>{*n} : std::vector<int>{};
}

std::vector<int> yogaNumbersNamed(std::string_view name, NotationSet set) {
    const std::optional<int> n = numberIn(kYogaNames, name, set);
    return n ? std::vector<int>{*n} : std::vector<int>{};
}

}  // namespace accuracy
