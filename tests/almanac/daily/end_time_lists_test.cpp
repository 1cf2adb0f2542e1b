// Yogam and Karanam end-time lists, and the karana cycle behind them.
#include <gtest/gtest.h>

#include <vector>

#include "almanac/daily/end_time_lists.h"
#include "almanac/daily/vocabulary.h"

namespace almanac::daily {
namespace {

TEST(YogamText, ListsEachEndingYogaOrMarksAWholeDay) {
    struct Case {
        const char* what;
        std::vector<ElementEnding> endings;
        int running;
        NotationSet set;
        const char* text;
    };
    const Case cases[] = {
        {"one yoga ends", {{6, 16 * 60 + 33}}, 6, NotationSet::Y2025, "సుకర్మా 04:33pm"},
        {"two end", {{26, 35}, {0, 23 * 60 + 50}}, 26, NotationSet::Y2025, "వైధృతి 12:35am విష్కుమ్భ 11:50pm"},
        {"2026 spelling", {{26, 35}, {0, 23 * 60 + 50}}, 26, NotationSet::Y2026, "వైదృతి 12:35am విష్కంభము 11:50pm"},
        {"none ends", {}, 17, NotationSet::Y2025, "వారీయన పూర్తి"},
        {"none ends, 2026", {}, 17, NotationSet::Y2026, "పరియాన్ పూర్తి"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(yogamText(c.endings, c.running, c.set), c.text);
    }
}

TEST(KaranamText, LeavesBhadraOutOfThe2025Set) {
    struct Case {
        const char* what;
        std::vector<ElementEnding> endings;
        NotationSet set;
        const char* text;
    };
    // Karana 27 is the panaji of the bright chaturdashi's first half, 28 the full moon's Bhadra.
    const Case cases[] = {
        {"three end", {{26, 30}, {27, 11 * 60}, {28, 23 * 60 + 10}}, NotationSet::Y2026,
         "గరజి 12:30am పణజి 11:00am భద్ర 11:10pm"},
        {"2025 drops Bhadra", {{26, 30}, {27, 11 * 60}, {28, 23 * 60 + 10}}, NotationSet::Y2025,
         "గరజి 12:30am పణజి 11:00am"},
        {"only Bhadra ends", {{28, 13 * 60}}, NotationSet::Y2025, "ఈరోజు లేదు"},
        {"only Bhadra ends, 2026", {{28, 13 * 60}}, NotationSet::Y2026, "భద్ర 01:00pm"},
        {"round the new moon", {{57, 2 * 60}, {58, 14 * 60}}, NotationSet::Y2025, "శకునే 02:00am చతుష్పాతు 02:00pm"},
        {"into the new month", {{59, 5}, {0, 12 * 60 + 21}}, NotationSet::Y2025, "నాగవము 12:05am కీమస్తుఘ్నము 12:21pm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(karanamText(c.endings, c.set), c.text);
    }
}

TEST(KaranaCycle, RunsTheMovableSevenBetweenTheFixedFour) {
    struct Case {
        int karana;
        const char* name;
        bool bhadra;
    };
    const Case cases[] = {
        {0, "కీమస్తుఘ్నము", false},  // first half of the bright padyami
        {1, "బవ", false},
        {7, "భద్ర", true},
        {8, "బవ", false},
        {28, "భద్ర", true},          // first half of the full moon
        {29, "బవ", false},
        {56, "భద్ర", true},          // first half of the dark chaturdashi
        {57, "శకునే", false},
        {58, "చతుష్పాతు", false},
        {59, "నాగవము", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.karana);
        EXPECT_EQ(karanaName(c.karana), c.name);
        EXPECT_EQ(isBhadra(c.karana), c.bhadra);
    }
}

}  // namespace
}  // namespace almanac::daily
