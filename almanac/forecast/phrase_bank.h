#pragma once
// The Telugu sentences a month's forecast is written from, each with a key
// that names what it says.
#include <string>
#include <string_view>

#include "almanac/forecast/gochara_rules.h"

namespace almanac::forecast {

struct Phrase {
    std::string key;   // "money.income"
    std::string text;  // one sentence ending in "."
};

// The sentence on one matter, chosen by its outlook and by the house of the
// planet that leads it (the gains of the 11th, the expenses of the 12th).
Phrase areaPhrase(const AreaJudgement& judgement);

// The month as a whole, from the most favourable to the hardest.
enum class Tone { Excellent, Good, Mixed, Guarded, Hard };
Phrase openingPhrase(Tone tone);

// Jupiter's house and whether it favours the sign: "లాభస్థానంలో గురు సంచారం అనుకూలం."
Phrase jupiterPhrase(int house);
// Saturn's named phases: the seven and a half years (houses 12, 1 and 2),
// the fourth and the eighth house; an empty key in the other houses.
Phrase saturnPhrase(int house);

// The sun enters the month's sign in the middle of the month: what its new
// house brings in the second half.
Phrase sunPhrase(int house);

// The worship that eases the month's chief affliction.
Phrase remedyPhrase(const Affliction& affliction);

}  // namespace almanac::forecast
