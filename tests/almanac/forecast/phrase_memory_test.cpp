// The year's memory keeps consecutive months apart and the rare promises rare.
#include "almanac/forecast/phrase_memory.h"

#include <gtest/gtest.h>

namespace almanac::forecast {
namespace {

Phrase saying(const char* key, const char* text, bool rare = false, bool houseSpecific = false) {
    return {key, text, rare, houseSpecific, Topic::Money};
}

TEST(PhraseMemory, AvoidsLastMonthsPhrasingAndPrefersTheHousesOwn) {
    PhraseMemory memory;
    const std::vector<Phrase> choices = {saying("money.income", "A.", false, true),
                                         saying("money.income", "B.", false, true), saying("money.good", "C.")};
    EXPECT_EQ(memory.choose(choices).text, "A.");
    memory.remember(memory.choose(choices));
    memory.endMonth();
    EXPECT_EQ(memory.choose(choices).text, "B.");  // the house's own, not last month's
    memory.remember(memory.choose(choices));
    memory.endMonth();
    EXPECT_EQ(memory.choose(choices).text, "A.");  // last month's was B
    // Within a month nothing is spent until the month ends.
    memory.remember(memory.choose(choices));
    EXPECT_EQ(memory.choose(choices).text, "A.");
}

TEST(PhraseMemory, ARarePromiseComesTwiceAYearAtMost) {
    PhraseMemory memory;
    const std::vector<Phrase> choices = {saying("money.windfall", "W.", true, true), saying("money.good", "C."),
                                         saying("money.good", "D.")};
    std::vector<std::string> said;
    for (int month = 0; month < 12; ++month) {
        const Phrase p = memory.choose(choices);
        said.push_back(p.text);
        memory.remember(p);
        memory.endMonth();
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), "W."), 2);
    for (int m = 1; m < 12; ++m) EXPECT_NE(said[m], said[m - 1]) << m;
}

TEST(PhraseMemory, FallsBackToTheLeastUsedWhenAllAreSpent) {
    PhraseMemory memory;
    const std::vector<Phrase> one = {saying("money.good", "C.")};
    memory.remember(memory.choose(one));
    memory.endMonth();
    EXPECT_EQ(memory.choose(one).text, "C.");
    EXPECT_THROW(memory.choose({}), std::logic_error);
}

}  // namespace
}  // namespace almanac::forecast
