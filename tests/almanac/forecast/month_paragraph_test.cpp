// A month's text says what its transits promise, in a paragraph's bounds,
// one sentence to a matter, and reads differently from the month before.
#include "almanac/forecast/month_paragraph.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "almanac/forecast/month_transits.h"
#include "almanac/forecast/zodiac_signs.h"

namespace almanac::forecast {
namespace {

struct SignYear {
    int sign;
    std::array<MonthHouses, 12> houses;
    std::array<MonthComposition, 12> months;
};

const std::vector<SignYear>& years() {
    static const auto all = [] {
        std::array<MonthSky, 12> sky;
        for (int m = 1; m <= 12; ++m) sky[m - 1] = monthSky(m);
        std::vector<SignYear> signs;
        for (int sign = 0; sign < kSignCount; ++sign) {
            SignYear y{sign, {}, {}};
            for (int m = 0; m < 12; ++m) y.houses[m] = housesFrom(sign, sky[m]);
            y.months = composeYear(y.houses);
            signs.push_back(y);
        }
        return signs;
    }();
    return all;
}

std::string label(const SignYear& y, int m) {
    return std::string(kSignWords[y.sign]) + " month " + std::to_string(m + 1);
}

// The keys of what the first half says on a matter, but where another
// planet is named as its cause, whose own house then chooses the saying.
std::vector<std::string> firstHalfKeys(const MonthComposition& c, Area area, Planet planet) {
    std::vector<std::string> keys;
    for (const auto& s : c.sentences) {
        if (s.role == Role::SecondHalf || (s.role == Role::Cause && s.planet != planet)) continue;
        for (std::size_t i = 0; i < s.areas.size(); ++i)
            if (s.areas[i] == area) keys.push_back(s.parts[s.parts.size() - s.areas.size() + i].key);
    }
    return keys;
}

bool saysInSecondHalf(const MonthComposition& c, Area area) {
    for (const auto& s : c.sentences)
        if (s.role == Role::SecondHalf && s.areas[0] == area) return true;
    return false;
}

// The transit rules as they show in the 2025 months: each row names a planet
// in a house and what the month must then say on one matter.
TEST(MonthParagraph, TheMonthsOutlookFollowsItsTransits) {
    struct Rule {
        Planet planet;
        int house;
        Area area;
        Outlook outlook;
        const char* key;  // the saying the leading house selects
    };
    const Rule rules[] = {
        {Planet::Jupiter, 11, Area::Money, Outlook::Favourable, "money.income"},
        {Planet::Saturn, 8, Area::Health, Outlook::Unfavourable, "health.care"},
        {Planet::Jupiter, 12, Area::Money, Outlook::Unfavourable, "money.expenses"},
        {Planet::Jupiter, 7, Area::Family, Outlook::Favourable, "family.marriage"},
        {Planet::Jupiter, 5, Area::Studies, Outlook::Favourable, "studies.excel"},
        {Planet::Saturn, 6, Area::Health, Outlook::Favourable, "health.recovery"},
    };
    // The matter may give way to others for room, but where it is said it
    // is said as the house has it, and some month of the year says it.
    for (const auto& r : rules) {
        int months = 0, said = 0;
        for (const auto& y : years())
            for (int m = 0; m < 12; ++m) {
                if (y.houses[m].first.of(r.planet) != r.house) continue;
                ++months;
                const auto& c = y.months[m];
                EXPECT_EQ(c.judgement[static_cast<int>(r.area)].outlook, r.outlook) << label(y, m) << " " << r.key;
                const auto keys = firstHalfKeys(c, r.area, r.planet);
                if (saysInSecondHalf(c, r.area) || keys.empty()) continue;
                ++said;
                EXPECT_EQ(keys, std::vector<std::string>{r.key}) << label(y, m);
            }
        EXPECT_GT(months, 0) << r.key << ": no month of 2025 has this transit";
        EXPECT_GT(said, 0) << r.key << ": never said";
    }
}

TEST(MonthParagraph, EachMatterOnceWithinTheParagraphBounds) {
    for (const auto& y : years())
        for (int m = 0; m < 12; ++m) {
            const auto& c = y.months[m];
            std::string joined;
            for (const auto& s : c.sentences) joined += (joined.empty() ? "" : " ") + s.text;
            EXPECT_EQ(c.text, joined) << label(y, m);
            EXPECT_GE(codePointCount(c.text), 130) << label(y, m);
            EXPECT_LE(codePointCount(c.text), 330) << label(y, m);
            EXPECT_GE(wordCount(c.text), 14) << label(y, m);
            EXPECT_LE(wordCount(c.text), 35) << label(y, m);
            EXPECT_EQ(c.sentences.front().role, Role::Opening) << label(y, m);
            EXPECT_EQ(c.sentences.back().role, Role::Remedy) << label(y, m);
            std::set<Area> spoken;
            for (const auto& s : c.sentences)
                for (Area a : s.areas) EXPECT_TRUE(spoken.insert(a).second) << label(y, m) << ": a matter twice";
        }
}

TEST(MonthParagraph, AnAllGoodOpeningOnlyWhenNothingAdverseFollows) {
    int allGood = 0;
    for (const auto& y : years())
        for (int m = 0; m < 12; ++m) {
            const auto& c = y.months[m];
            if (c.tone != Tone::Excellent) continue;
            ++allGood;
            for (const auto& s : c.sentences)
                for (Outlook o : s.outlooks)
                    EXPECT_TRUE(o == Outlook::Favourable || o == Outlook::Quiet) << label(y, m) << ": " << s.text;
        }
    EXPECT_GT(allGood, 0) << "no month of 2025 goes well all round";
}

TEST(MonthParagraph, TheSecondHalfLineSaysWhatTheSecondHalfTurns) {
    int lines = 0;
    for (const auto& y : years())
        for (int m = 0; m < 12; ++m) {
            const auto& c = y.months[m];
            for (const auto& s : c.sentences) {
                if (s.role != Role::SecondHalf) continue;
                ++lines;
                const int a = static_cast<int>(s.areas[0]);
                EXPECT_EQ(c.secondHalfJudgement[a].outlook, s.outlooks[0]) << label(y, m);
                EXPECT_NE(c.judgement[a].outlook, s.outlooks[0]) << label(y, m) << ": nothing turns";
                if (s.planet) {
                    EXPECT_NE(y.houses[m].first.of(*s.planet), y.houses[m].second.of(*s.planet))
                        << label(y, m) << ": names a planet that does not move";
                }
            }
        }
    EXPECT_GT(lines, 0);
}

TEST(MonthParagraph, CausesNameSlowPlanetsThatSpeakThatWay) {
    std::set<Planet> named;
    for (const auto& y : years())
        for (int m = 0; m < 12; ++m)
            for (const auto& s : y.months[m].sentences) {
                if (s.role != Role::Cause) continue;
                ASSERT_TRUE(s.planet);
                named.insert(*s.planet);
                const auto verdict = gocharaVerdict(*s.planet, y.houses[m].first.of(*s.planet), s.areas[0]);
                EXPECT_EQ(verdict == Verdict::Favourable, s.outlooks[0] == Outlook::Favourable) << label(y, m);
                EXPECT_NE(verdict, Verdict::Neutral) << label(y, m);
            }
    EXPECT_EQ(named, (std::set<Planet>{Planet::Jupiter, Planet::Saturn, Planet::Rahu, Planet::Ketu}));
}

TEST(MonthParagraph, TheRemedyIsForTheMonthsChiefAffliction) {
    for (const auto& y : years())
        for (int m = 0; m < 12; ++m) {
            const auto chief = chiefAffliction(y.houses[m].first);
            const std::string& key = y.months[m].sentences.back().parts.front().key;
            std::set<std::string> keys;
            for (const auto& p : remedyPhrases(chief)) keys.insert(p.key);
            EXPECT_TRUE(keys.count(key)) << label(y, m) << ": " << key;
        }
}

TEST(MonthParagraph, ConsecutiveMonthsShareNoSentenceAndRarePromisesStayRare) {
    for (const auto& y : years()) {
        std::map<std::string, int> rare;
        for (int m = 0; m < 12; ++m) {
            std::set<std::string> texts;
            for (const auto& s : y.months[m].sentences) {
                texts.insert(s.text);
                for (const auto& p : s.parts) rare[p.key] += p.rare;
            }
            if (m == 0) continue;
            for (const auto& s : y.months[m - 1].sentences)
                EXPECT_FALSE(texts.count(s.text)) << label(y, m) << " repeats \"" << s.text << "\"";
        }
        for (const auto& [key, count] : rare) EXPECT_LE(count, 2) << kSignWords[y.sign] << " " << key;
    }
}

TEST(MonthParagraph, MattersThatPullApartAreJoinedInOneSentence) {
    int joined = 0;
    for (const auto& y : years())
        for (int m = 0; m < 12; ++m)
            for (const auto& s : y.months[m].sentences) {
                if (s.areas.size() < 2) continue;
                ++joined;
                ASSERT_EQ(s.outlooks.size(), 2u);
                EXPECT_NE(s.outlooks[0], s.outlooks[1]) << label(y, m) << ": " << s.text;
                const char* joiner = s.outlooks[0] == Outlook::Favourable ? ", కానీ " : ", అయినా ";
                EXPECT_NE(s.text.find(joiner), std::string::npos) << label(y, m) << ": " << s.text;
            }
    EXPECT_GT(joined, 0);
}

TEST(MonthParagraph, TheSameYearReadsTheSame) {
    for (const auto& y : years()) {
        const auto again = composeYear(y.houses);
        for (int m = 0; m < 12; ++m) EXPECT_EQ(again[m].text, y.months[m].text) << label(y, m);
    }
}

TEST(MonthParagraph, CountsCodePointsAndWords) {
    EXPECT_EQ(codePointCount("జూన్\u200C - ఆ."), 10);
    EXPECT_EQ(wordCount("ఒకటి - రెండు  మూడు."), 3);
    EXPECT_EQ(wordCount(""), 0);
}

}  // namespace
}  // namespace almanac::forecast
