#include "almanac/forecast/phrase_memory.h"

#include <stdexcept>
#include <tuple>

namespace almanac::forecast {

Phrase PhraseMemory::choose(const std::vector<Phrase>& candidates) const {
    if (candidates.empty()) throw std::logic_error("no phrasing to choose from");
    auto count = [](const std::map<std::string, int>& m, const std::string& k) {
        const auto it = m.find(k);
        return it == m.end() ? 0 : it->second;
    };
    auto cost = [&](const Phrase& p) {
        const bool spent = lastMonth_.count(p.text) || (p.rare && count(rareUses_, p.key) >= kRarePromisesAYear);
        return std::make_tuple(spent, !p.houseSpecific, count(uses_, p.text));
    };
    const Phrase* best = &candidates.front();
    for (const auto& p : candidates)
        if (cost(p) < cost(*best)) best = &p;
    return *best;
}

bool PhraseMemory::spokeOfLastMonth(std::string_view keyPrefix) const {
    const auto next = lastMonthKeys_.lower_bound(std::string(keyPrefix));
    return next != lastMonthKeys_.end() && next->starts_with(keyPrefix);
}

void PhraseMemory::remember(const Phrase& phrase) {
    thisMonth_.insert(phrase.text);
    thisMonthKeys_.insert(phrase.key);
    ++uses_[phrase.text];
    if (phrase.rare) ++rareUses_[phrase.key];
}

void PhraseMemory::endMonth() {
    lastMonth_ = std::move(thisMonth_);
    thisMonth_.clear();
    lastMonthKeys_ = std::move(thisMonthKeys_);
    thisMonthKeys_.clear();
}

}  // namespace almanac::forecast
