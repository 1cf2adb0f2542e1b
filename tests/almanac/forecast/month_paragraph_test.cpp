// A month's text says what its transits promise, stays inside a paragraph's
// bounds, and reads differently wherever the sky differs.
#include "almanac/forecast/month_paragraph.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "almanac/forecast/month_transits.h"
#include "almanac/forecast/zodiac_signs.h"

namespace almanac::forecast {
namespace {

struct SignMonth {
    int sign;
    int month;
    TransitHouses houses;
};

std::vector<SignMonth> yearOfSkies() {
    std::vector<SignMonth> all;
    for (int month = 1; month <= 12; ++month) {
        const auto signs = monthSigns(month);
        for (int sign = 0; sign < kSignCount; ++sign) all.push_back({sign, month, housesFrom(sign, signs)});
    }
    return all;
}

const std::vector<SignMonth>& year() {
    static const auto all = yearOfSkies();
    return all;
}

std::vector<std::string> areaKeys(const MonthComposition& c, Area area) {
    std::vector<std::string> keys;
    for (const auto& p : c.phrases)
        if (p.area == area) keys.push_back(p.phrase.key);
    return keys;
}

std::string label(const SignMonth& m) { return std::string(kSignWords[m.sign]) + " month " + std::to_string(m.month); }

// The transit rules as they show in the 2025 months: each row names a planet
// in a house and what the month must then say on one matter.
TEST(MonthParagraph, TheMonthsOutlookFollowsItsTransits) {
    struct Rule {
        Planet planet;
        int house;
        Area area;
        Outlook outlook;
        const char* key;  // the sentence the leading house selects
    };
    const Rule rules[] = {
        {Planet::Jupiter, 11, Area::Money, Outlook::Favourable, "money.income"},
        {Planet::Saturn, 8, Area::Health, Outlook::Unfavourable, "health.care"},
        {Planet::Jupiter, 12, Area::Money, Outlook::Unfavourable, "money.expenses"},
        {Planet::Jupiter, 7, Area::Family, Outlook::Favourable, "family.marriage"},
        {Planet::Jupiter, 5, Area::Studies, Outlook::Favourable, "studies.excel"},
        {Planet::Saturn, 6, Area::Health, Outlook::Favourable, "health.recovery"},
    };
    for (const auto& r : rules) {
        int months = 0;
        for (const auto& m : year()) {
            if (m.houses.of(r.planet) != r.house) continue;
            ++months;
            const auto c = composeMonth(m.houses);
            EXPECT_EQ(c.judgement[static_cast<int>(r.area)].outlook, r.outlook) << label(m) << " " << r.key;
            EXPECT_EQ(areaKeys(c, r.area), std::vector<std::string>{r.key}) << label(m);
        }
        EXPECT_GT(months, 0) << r.key << ": no month of 2025 has this transit";
    }
}

TEST(MonthParagraph, SaturnsNamedPhasesAreSaid) {
    const std::map<int, std::string> phases = {
        {12, "saturn.sevenAndAHalf"}, {1, "saturn.sevenAndAHalf"}, {2, "saturn.sevenAndAHalf"},
        {4, "saturn.fourth"},         {8, "saturn.eighth"}};
    for (const auto& m : year()) {
        const auto c = composeMonth(m.houses);
        const auto phase = phases.find(m.houses.of(Planet::Saturn));
        bool said = false;
        for (const auto& p : c.phrases) said = said || (phase != phases.end() && p.phrase.key == phase->second);
        EXPECT_EQ(said, phase != phases.end()) << label(m);
    }
}

TEST(MonthParagraph, TheTextIsItsPhrasesWithinTheParagraphBounds) {
    for (const auto& m : year()) {
        const auto c = composeMonth(m.houses);
        std::string joined;
        for (const auto& p : c.phrases) joined += (joined.empty() ? "" : " ") + p.phrase.text;
        EXPECT_EQ(c.text, joined) << label(m);
        EXPECT_GE(codePointCount(c.text), 130) << label(m);
        EXPECT_LE(codePointCount(c.text), 330) << label(m);
        EXPECT_GE(wordCount(c.text), 14) << label(m);
        EXPECT_LE(wordCount(c.text), 35) << label(m);
        // Each matter is spoken of once at most, in the matters' own order.
        int lastArea = -1;
        for (const auto& p : c.phrases)
            if (p.area) {
                EXPECT_GT(static_cast<int>(*p.area), lastArea) << label(m);
                lastArea = static_cast<int>(*p.area);
            }
    }
}

TEST(MonthParagraph, TextsAgreeExactlyWhereTheSkiesAgree) {
    std::map<std::string, const SignMonth*> byText;
    for (const auto& m : year()) {
        const auto [it, fresh] = byText.emplace(composeMonth(m.houses).text, &m);
        if (!fresh) {
            EXPECT_EQ(it->second->houses, m.houses) << label(m) << " reads as " << label(*it->second);
        }
    }
}

TEST(MonthParagraph, CountsCodePointsAndWords) {
    EXPECT_EQ(codePointCount("జూన్\u200C - ఆ."), 10);
    EXPECT_EQ(wordCount("ఒకటి - రెండు  మూడు."), 3);
    EXPECT_EQ(wordCount(""), 0);
}

}  // namespace
}  // namespace almanac::forecast
