// The ekadashis by masa (amanta) and paksha, and the leap month's two.
// DS, as the Smarta almanacs keep it: the ekadashi of sunrise; in vriddhi the
// first day, in kshaya the day it begins (TTD: Mukkoti 30 Dec 2025).
#include "almanac/festivals/tithi_rules.h"

namespace almanac {

const std::vector<TithiRule>& ekadashiRules() {
    constexpr auto kEkadashi = ObservanceKind::Ekadashi;
    constexpr int kBright = bright(11);
    constexpr int kDark = dark(11);
    constexpr int kDhanu = 8;
    using enum Prevails;
    constexpr Tie First = Tie::Earlier;
    constexpr Lost Begins = Lost::DayItBegins;
    static const std::vector<TithiRule> rules = {
        {"కామద ఏకాదశి", regular(Chaitra), kBright, AtSunrise, First, Begins, kEkadashi},
        {"వరూధిని ఏకాదశి", regular(Chaitra), kDark, AtSunrise, First, Begins, kEkadashi},
        {"మోహినీ ఏకాదశి", regular(Vaishakha), kBright, AtSunrise, First, Begins, kEkadashi},
        {"అపర ఏకాదశి", regular(Vaishakha), kDark, AtSunrise, First, Begins, kEkadashi},
        {"నిర్జల ఏకాదశి", regular(Jyeshtha), kBright, AtSunrise, First, Begins, kEkadashi},
        {"యోగినీ ఏకాదశి", regular(Jyeshtha), kDark, AtSunrise, First, Begins, kEkadashi},
        {"తొలి ఏకాదశి", regular(Ashadha), kBright, AtSunrise, First, Begins, kEkadashi},
        {"కామికా ఏకాదశి", regular(Ashadha), kDark, AtSunrise, First, Begins, kEkadashi},
        {"శ్రావణ పుత్రద ఏకాదశి", regular(Shravana), kBright, AtSunrise, First, Begins, kEkadashi},
        {"అజ ఏకాదశి", regular(Shravana), kDark, AtSunrise, First, Begins, kEkadashi},
        {"పరివర్తన ఏకాదశి", regular(Bhadrapada), kBright, AtSunrise, First, Begins, kEkadashi},
        {"ఇందిరా ఏకాదశి", regular(Bhadrapada), kDark, AtSunrise, First, Begins, kEkadashi},
        {"పాశాంకుశ ఏకాదశి", regular(Ashvayuja), kBright, AtSunrise, First, Begins, kEkadashi},
        {"రమా ఏకాదశి", regular(Ashvayuja), kDark, AtSunrise, First, Begins, kEkadashi},
        {"ఉత్థాన ఏకాదశి", regular(Karthika), kBright, AtSunrise, First, Begins, kEkadashi},
        {"ఉత్పన్న ఏకాదశి", regular(Karthika), kDark, AtSunrise, First, Begins, kEkadashi},
        {"మోక్షద ఏకాదశి", regular(Margashira), kBright, AtSunrise, First, Begins, kEkadashi},
        {"సఫల ఏకాదశి", regular(Margashira), kDark, AtSunrise, First, Begins, kEkadashi},
        {"పుష్య పుత్రద ఏకాదశి", regular(Pushya), kBright, AtSunrise, First, Begins, kEkadashi},
        {"షట్తిల ఏకాదశి", regular(Pushya), kDark, AtSunrise, First, Begins, kEkadashi},
        {"భీష్మ ఏకాదశి", regular(Magha), kBright, AtSunrise, First, Begins, kEkadashi},
        {"విజయ ఏకాదశి", regular(Magha), kDark, AtSunrise, First, Begins, kEkadashi},
        {"ఆమలకీ ఏకాదశి", regular(Phalguna), kBright, AtSunrise, First, Begins, kEkadashi},
        {"పాపమోచనీ ఏకాదశి", regular(Phalguna), kDark, AtSunrise, First, Begins, kEkadashi},
        // The leap month's two, whichever masa repeats.
        {"పద్మినీ ఏకాదశి", kLeapMonth, kBright, AtSunrise, First, Begins, kEkadashi},
        {"పరమ ఏకాదశి", kLeapMonth, kDark, AtSunrise, First, Begins, kEkadashi},
        // The bright ekadashi while the sun is in Dhanu (Margashira or Pushya).
        {"ముక్కోటి ఏకాదశి", kEveryMonth, kBright, AtSunrise, First, Begins, ObservanceKind::Festival, 0, kDhanu},
    };
    return rules;
}

}  // namespace almanac
