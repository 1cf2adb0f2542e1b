// The month's outlook on each matter follows the classical gochara houses.
#include "almanac/forecast/gochara_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace almanac::forecast {
namespace {

// Houses in planet order: Jupiter, Saturn, Rahu, Ketu, Mars, Sun, Venus; Venus
// by default in the 7th, where it speaks on none of the matters the cases weigh.
TransitHouses sky(int jupiter, int saturn, int rahu, int ketu, int mars, int sun, int venus = 7) {
    return {{jupiter, saturn, rahu, ketu, mars, sun, venus}};
}

Outlook outlookOf(const TransitHouses& houses, Area area) {
    return judgeMonth(houses)[static_cast<int>(area)].outlook;
}

TEST(GocharaRules, ClassicalGoodHouses) {
    struct Case {
        Planet planet;
        std::vector<int> good;
    };
    const Case cases[] = {
        {Planet::Jupiter, {2, 5, 7, 9, 11}}, {Planet::Saturn, {3, 6, 11}}, {Planet::Rahu, {3, 6, 11}},
        {Planet::Ketu, {3, 6, 11}},          {Planet::Mars, {3, 6, 11}},   {Planet::Sun, {3, 6, 10, 11}},
        {Planet::Venus, {1, 2, 3, 4, 5, 8, 9, 11, 12}},
    };
    for (const auto& c : cases)
        for (int house = 1; house <= 12; ++house) {
            int favourable = 0, unfavourable = 0;
            for (Area area : kAreas) {
                favourable += gocharaVerdict(c.planet, house, area) == Verdict::Favourable;
                unfavourable += gocharaVerdict(c.planet, house, area) == Verdict::Unfavourable;
            }
            const bool good = std::find(c.good.begin(), c.good.end(), house) != c.good.end();
            // A good house promises something and harms nothing; any other harms something.
            if (good) {
                EXPECT_GT(favourable, 0) << static_cast<int>(c.planet) << " in " << house;
                EXPECT_EQ(unfavourable, 0) << static_cast<int>(c.planet) << " in " << house;
            } else {
                EXPECT_GT(unfavourable, 0) << static_cast<int>(c.planet) << " in " << house;
            }
        }
}

TEST(GocharaRules, OutlooksOfConstructedSkies) {
    struct Case {
        const char* sky;
        TransitHouses houses;
        Area area;
        Outlook outlook;
    };
    const Case cases[] = {
        // Jupiter in the 11th brings gains even with every other planet in a house of expense.
        {"Jupiter 11, the rest against money", sky(11, 12, 2, 8, 12, 12), Area::Money, Outlook::Favourable},
        {"Jupiter 12 spends", sky(12, 5, 1, 7, 1, 1), Area::Money, Outlook::Unfavourable},
        // Saturn in the 8th harms health whatever the others promise.
        {"Saturn 8, the rest for health", sky(7, 8, 6, 12, 6, 6), Area::Health, Outlook::Unfavourable},
        {"Saturn 6 heals", sky(1, 6, 1, 7, 1, 1), Area::Health, Outlook::Favourable},
        {"Saturn 12 keeps far journeys back", sky(5, 12, 5, 11, 3, 3), Area::Travel,
         Outlook::Unfavourable},
        {"the Sun in the 10th favours officials", sky(1, 1, 1, 7, 1, 10), Area::Officials, Outlook::Favourable},
        {"Mars in the 4th troubles the house", sky(5, 5, 1, 7, 4, 1), Area::Property, Outlook::Unfavourable},
        {"Mars in the 11th buys land", sky(1, 1, 1, 7, 11, 1), Area::Property, Outlook::Favourable},
        {"Jupiter in the 5th favours studies", sky(5, 1, 1, 7, 1, 1), Area::Studies, Outlook::Favourable},
        {"Jupiter in the 9th favours worship over Rahu in the 9th", sky(9, 1, 9, 3, 1, 1), Area::Worship,
         Outlook::Favourable},
        // Trade has no significator: Jupiter 2 and Saturn 7 weigh the same and balance.
        {"Jupiter 2 against Saturn 7", sky(2, 7, 1, 7, 1, 1), Area::Trade, Outlook::Mixed},
        {"nobody speaks on studies", sky(1, 1, 1, 7, 1, 1), Area::Studies, Outlook::Quiet},
    };
    for (const auto& c : cases) EXPECT_EQ(outlookOf(c.houses, c.area), c.outlook) << c.sky;
}

TEST(GocharaRules, TheLeadIsTheHeaviestPlanetOnTheWinningSide) {
    // Money: Jupiter 11 (for) outweighs Saturn 12, Mars 12 and the Sun 12 (against).
    const auto money = judgeMonth(sky(11, 12, 1, 7, 12, 12))[static_cast<int>(Area::Money)];
    EXPECT_EQ(money.lead, Planet::Jupiter);
    EXPECT_EQ(money.leadHouse, 11);
    // Health: Saturn 3 and Mars 3 for it, Rahu 1 and Ketu 7 against; Saturn, its significator, leads.
    const auto health = judgeMonth(sky(2, 3, 1, 7, 3, 2))[static_cast<int>(Area::Health)];
    EXPECT_EQ(health.outlook, Outlook::Favourable);
    EXPECT_EQ(health.lead, Planet::Saturn);
    EXPECT_EQ(health.leadHouse, 3);
    // In a balance the lead is the heaviest planet that spoke at all.
    const auto trade = judgeMonth(sky(2, 7, 1, 7, 1, 1))[static_cast<int>(Area::Trade)];
    EXPECT_EQ(trade.outlook, Outlook::Mixed);
    EXPECT_EQ(trade.lead, Planet::Jupiter);
}

TEST(GocharaRules, ChiefAfflictionIsThePlanetWhoseHarmWeighsMost) {
    EXPECT_EQ(chiefAffliction(sky(11, 8, 3, 9, 6, 11)).planet, Planet::Saturn);
    EXPECT_EQ(chiefAffliction(sky(8, 11, 3, 9, 6, 11)).planet, Planet::Jupiter);
    const auto none = chiefAffliction(sky(11, 11, 11, 11, 11, 11, 11));
    EXPECT_FALSE(none.any);
}

}  // namespace
}  // namespace almanac::forecast
