#pragma once
// What a sign's year has said so far, so that its months read differently:
// no sentence of one month stands again in the next, and the rarer promises
// come at most twice in the year.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/forecast/phrase_bank.h"

namespace almanac::forecast {

class PhraseMemory {
public:
    // The phrasing the previous month did not use, a rare promise only while
    // the year has made it fewer than twice; among those the house's own
    // before any house's, then the least used so far, then the bank's order.
    // Falls back to the least used of all when every phrasing is spent.
    Phrase choose(const std::vector<Phrase>& candidates) const;
    // Whether the previous month said anything on the matter ("money.").
    bool spokeOfLastMonth(std::string_view keyPrefix) const;
    // The month's phrases, once its text stands.
    void remember(const Phrase& phrase);
    void endMonth();

private:
    static constexpr int kRarePromisesAYear = 2;
    std::set<std::string> lastMonth_, thisMonth_;          // texts
    std::set<std::string> lastMonthKeys_, thisMonthKeys_;  // keys
    std::map<std::string, int> uses_;      // by text
    std::map<std::string, int> rareUses_;  // by key
};

}  // namespace almanac::forecast
