// The ekadashis by masa (amanta) and paksha, and the leap month's two.
#include "almanac/festivals/tithi_rules.h"

namespace almanac {

const std::vector<TithiRule>& ekadashiRules() {
    constexpr auto kEkadashi = ObservanceKind::Ekadashi;
    constexpr int kBright = bright(11);
    constexpr int kDark = dark(11);
    constexpr int kDhanu = 8;
    using enum Prevails;
    static const std::vector<TithiRule> rules = {
        {"కామద ఏకాదశి", regular(Chaitra), kBright, AtSunrise, kEkadashi},
        {"వరూధిని ఏకాదశి", regular(Chaitra), kDark, AtSunrise, kEkadashi},
        {"మోహినీ ఏకాదశి", regular(Vaishakha), kBright, AtSunrise, kEkadashi},
        {"అపర ఏకాదశి", regular(Vaishakha), kDark, AtSunrise, kEkadashi},
        {"నిర్జల ఏకాదశి", regular(Jyeshtha), kBright, AtSunrise, kEkadashi},
        {"యోగినీ ఏకాదశి", regular(Jyeshtha), kDark, AtSunrise, kEkadashi},
        {"తొలి ఏకాదశి", regular(Ashadha), kBright, AtSunrise, kEkadashi},
        {"కామికా ఏకాదశి", regular(Ashadha), kDark, AtSunrise, kEkadashi},
        {"పుత్రద ఏకాదశి", regular(Shravana), kBright, AtSunrise, kEkadashi},
        {"అజ ఏకాదశి", regular(Shravana), kDark, AtSunrise, kEkadashi},
        {"పరివర్తన ఏకాదశి", regular(Bhadrapada), kBright, AtSunrise, kEkadashi},
        {"ఇందిరా ఏకాదశి", regular(Bhadrapada), kDark, AtSunrise, kEkadashi},
        {"పాశాంకుశ ఏకాదశి", regular(Ashvayuja), kBright, AtSunrise, kEkadashi},
        {"రమా ఏకాదశి", regular(Ashvayuja), kDark, AtSunrise, kEkadashi},
        {"ఉత్థాన ఏకాదశి", regular(Karthika), kBright, AtSunrise, kEkadashi},
        {"ఉత్పన్న ఏకాదశి", regular(Karthika), kDark, AtSunrise, kEkadashi},
        {"మోక్షద ఏకాదశి", regular(Margashira), kBright, AtSunrise, kEkadashi},
        {"సఫల ఏకాదశి", regular(Margashira), kDark, AtSunrise, kEkadashi},
        {"పుష్య పుత్రద ఏకాదశి", regular(Pushya), kBright, AtSunrise, kEkadashi},
        {"షట్తిల ఏకాదశి", regular(Pushya), kDark, AtSunrise, kEkadashi},
        {"జయ ఏకాదశి", regular(Magha), kBright, AtSunrise, kEkadashi},
        {"విజయ ఏకాదశి", regular(Magha), kDark, AtSunrise, kEkadashi},
        {"ఆమలకీ ఏకాదశి", regular(Phalguna), kBright, AtSunrise, kEkadashi},
        {"పాపమోచనీ ఏకాదశి", regular(Phalguna), kDark, AtSunrise, kEkadashi},
        // The leap month's two, whichever masa repeats.
        {"పద్మినీ ఏకాదశి", kLeapMonth, kBright, AtSunrise, kEkadashi},
        {"పరమ ఏకాదశి", kLeapMonth, kDark, AtSunrise, kEkadashi},
        // The bright ekadashi while the sun is in Dhanu (Margashira or Pushya).
        {"ముక్కోటి ఏకాదశి", kEveryMonth, kBright, AtSunrise, ObservanceKind::Festival, Lost::DayItBegins, Tie::Earlier, 0,
         kDhanu},
    };
    return rules;
}

}  // namespace almanac
