#pragma once
// The Telugu sentences a month's forecast is written from. Each saying has a
// key that names what it says and several phrasings of it; the composer
// chooses among them so that consecutive months read differently.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/forecast/gochara_rules.h"

namespace almanac::forecast {

// What a reader takes a sentence to be about; the judged matters split into
// these (money into money and debts, family into family and marriage, and so on).
enum class Topic {
    Work, Trade, Money, Debts, Family, Marriage, Health, Travel,
    HouseAndLand, Officials, Courts, Studies, Vehicles, Worship
};

struct Phrase {
    std::string key;   // "money.income": what it says, the same for all its phrasings
    std::string text;  // one sentence ending in ".", or a clause for the causes
    bool rare = false;         // a promise a year makes once or twice at most
    bool houseSpecific = false;  // said for the leading planet's house, not for any house
    std::optional<Topic> topic;
};

// The phrasings of the sentence on one matter: those for the house of the
// planet that leads it (the gains of the 11th, the expenses of the 12th)
// first, then those for any house.
std::vector<Phrase> areaPhrases(Area area, Outlook outlook, int house);

// The month as a whole, from the most favourable to the hardest.
enum class Tone { Excellent, Good, Mixed, Guarded, Hard };
std::vector<Phrase> openingPhrases(Tone tone);

// "గురుడు భాగ్యస్థానంలో సంచరించడం వల్ల": the clause that names a slow
// planet's house, or Saturn's phase, as the cause of what follows it.
std::vector<Phrase> causePhrases(Planet planet, int house, Outlook outlook);

// "ద్వితీయార్ధంలో", "ద్వితీయార్ధంలో రవి లాభస్థానంలోకి రావడంతో": how the
// second-half line opens when `planet` moves into `house` mid-month.
std::vector<Phrase> secondHalfOpenings(Planet planet, int house);

// The worship that eases the month's chief affliction.
std::vector<Phrase> remedyPhrases(const Affliction& affliction);

// The house in the locative: "లాభస్థానంలో".
std::string_view houseLocative(int house);

}  // namespace almanac::forecast
