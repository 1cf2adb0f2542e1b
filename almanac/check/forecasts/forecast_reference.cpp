#include "almanac/check/forecasts/forecast_reference.h"

#include <stdexcept>

namespace almanac::check {
namespace {

struct GivenSign {
    std::string_view title;
    std::array<std::string_view, 3> lines;
};

// As the almanac prints them, separators and all.
constexpr std::array<std::optional<GivenSign>, 12> kGiven = {{
    GivenSign{"2025 - మేషరాశి ఫలితములు",
              {"అశ్వని 1, 2, 3, 4 పాదములు (చూ, చే, చో, లా)", "భరణి 1, 2, 3, 4 పాదములు (లీ, లూ,లే, లో)",
               "కృత్తిక 1వ పాదము (ఆ)"}},
    std::nullopt,
    GivenSign{"2025 - మిధునరాశి ఫలితములు",
              {"మృగశిర 3,4 పాదములు (కా,కి)", "ఆరుద్ర 1,2,3,4 పాదములు (కూ,ఖం,ఙఙ్గ, చ్ఛ)",
               "పునర్వసు 1,2,3 పా|| (కే, కో, హా)"}},
    GivenSign{"2025 - కర్కాటక రాశి ఫలితములు",
              {"పునర్వసు 4వ పాదము (హి)", "పుష్యమి 1, 2, 3, 4 పాదములు (హు, హె, హో, డా)",
               "ఆశ్లేష 1, 2, 3, 4 పాదములు (డీ, డు, డే, డో)"}},
    GivenSign{"2025 - సింహ రాశి ఫలితములు",
              {"మఘ 1,2,3,4 పాదములు (మా,మీ,మూ,మే)", "పుబ్బ 1,2,3,4 పాదములు (మో,టా,టీ,టు)", "ఉత్తర 1వ పాదము (టే)"}},
    GivenSign{"2025 - కన్యా రాశి ఫలితములు",
              {"ఉత్తర 2,3,4 పాదములు (టో,పా,పి)", "హస్త 1,2,3,4 పాదములు (పూ,షం,ణా,ఢ)", "చిత్త 1,2 పాదములు (పే,పో)"}},
    GivenSign{"2025 - తులా రాశి ఫలితములు",
              {"చిత్త 3,4 పాదములు (రా,రి)", "స్వాతి 1,2,3,4 పాదములు (రూ,రే,రో,తా)", "విశాఖ 1,2,3 పాదములు (తీ,తూ,తే)"}},
    std::nullopt,
    GivenSign{"2025 - ధనూరాశి ఫలితములు",
              {"మూల 1,2,3,4 పాదములు (యే,యో,బా,బి)", "పూర్వాషాఢ 1,2,3,4 పాదములు (భూ,ధ,భా,ఢ)",
               "ఉత్తరాషాఢ 1వ పాదము (భే)"}},
    std::nullopt,
    std::nullopt,
    GivenSign{"2025 - మీన రాశి ఫలితములు",
              {"పూర్వాభాద్ర 4వ పాదం (దీ)", "ఉత్తరాభాద్ర 1,2,3,4 పాదములు (దూ,ఞం,ఝ,థా)",
               "రేవతీ 1,2,3,4 పాదములు (దే,దో,చా,చి)"}},
}};

constexpr std::array<std::string_view, 12> kHeadingMonths = {
    "జనవరి",
    "ఫిబ్రవరి",
    "మార్చి",
    "ఏప్రియల్\u200C",
    "మే",
    "జూన్\u200C",
    "జూల\u0C46\u0C56",  // the vowel sign AI as its two parts
    "ఆగష్టు",
    "సెప్టెంబర్\u200C",
    "అక్టోబర్\u200C",
    "నవంబర్\u200C",
    "డిసెంబర్\u200C",
};

// The table's spellings; the six nakshatras it never names take the day
// records' spellings, in either notation set.
const std::array<std::vector<std::string_view>, 27> kNakshatras = {{
    {"అశ్వని"}, {"భరణి"}, {"కృత్తిక"}, {"రోహిణి"}, {"మృగశిర"}, {"ఆరుద్ర"}, {"పునర్వసు"},
    {"పుష్యమి"}, {"ఆశ్లేష"}, {"మఘ"}, {"పుబ్బ"}, {"ఉత్తర"}, {"హస్త"}, {"చిత్త"},
    {"స్వాతి"}, {"విశాఖ"}, {"అనూరాధ"}, {"జ్యేష్ఠ", "జ్యేష్ట"}, {"మూల"}, {"పూర్వాషాఢ"},
    {"ఉత్తరాషాఢ"}, {"శ్రవణం"}, {"ధనిష్ఠ", "ధనిష్ట"}, {"శతభిషం"}, {"పూర్వాభాద్ర"},
    {"ఉత్తరాభాద్ర"}, {"రేవతీ"},
}};

}  // namespace

std::optional<int> forecastSignIndex(std::string_view signWord) {
    for (int sign = 0; sign < 12; ++sign)
        if (kForecastSignWords[sign] == signWord) return sign;
    return std::nullopt;
}

std::optional<std::string_view> givenTitle(int sign) {
    if (const auto& given = kGiven.at(sign)) return given->title;
    return std::nullopt;
}

std::optional<std::array<std::string_view, 3>> givenPadaLines(int sign) {
    if (const auto& given = kGiven.at(sign)) return given->lines;
    return std::nullopt;
}

std::string_view headingMonthName(int month) { return kHeadingMonths.at(month - 1); }

std::string_view headingSeparator(int sign) { return kForecastSignWords.at(sign) == "meena" ? " : " : " - "; }

std::string monthHeading(int sign, int month) {
    return "2025 " + std::string(headingMonthName(month)) + std::string(headingSeparator(sign));
}

const std::vector<std::string_view>& nakshatraSpellings(int nakshatra) { return kNakshatras.at(nakshatra); }

}  // namespace almanac::check
