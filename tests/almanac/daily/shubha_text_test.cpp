// The Shubha strip of the 2025 notation set: good windows and a remark on the tithi.
#include <gtest/gtest.h>

#include <vector>

#include "almanac/daily/shubha_text.h"
#include "almanac/daily/tithi_judgements.h"

namespace almanac::daily {
namespace {

TEST(ShubhaText, WritesUpToTwoWindowsInOrderThenTheTithisJudgement) {
    struct Case {
        const char* what;
        std::vector<MinuteSpan> windows;
        int tithi;
        const char* text;
    };
    const Case cases[] = {
        {"no window", {}, 3, "చవితి మంచిదికాదు"},
        {"abhijit", {{11 * 60 + 43.4, 12 * 60 + 27.6}}, 1, "మ. 11:43ల 12:28, విదియ మంచిది"},
        {"sorted by start", {{11 * 60 + 50, 12 * 60 + 40}, {7 * 60 + 12, 8 * 60 + 48}}, 20,
         "ఉ. 07:12ల 08:48, మ. 11:50ల 12:40, షష్టి సామాన్యము"},
        {"afternoon and evening", {{13 * 60 + 30, 15 * 60 + 6}, {15 * 60 + 10, 16 * 60 + 40}}, 14,
         "మ. 01:30ల 03:06, సా. 03:10ల 04:40, పౌర్ణమి మంచిది"},
        {"at most two", {{16 * 60, 17 * 60}, {7 * 60, 8 * 60}, {11 * 60 + 50, 12 * 60 + 40}}, 29,
         "ఉ. 07:00ల 08:00, మ. 11:50ల 12:40, అమావాస్య మంచిదికాదు"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shubhaText(c.windows, c.tithi, NotationSet::Y2025), c.text);
    }
}

TEST(TithiJudgement, ShunsTheRiktaTithisAndAmavasyaInBothFortnights) {
    for (int tithi : {3, 8, 13, 18, 23, 28, 29}) EXPECT_EQ(tithiJudgement(tithi), Judgement::NotGood) << tithi;
    for (int tithi : {5, 7, 11, 20, 22, 26}) EXPECT_EQ(tithiJudgement(tithi), Judgement::Ordinary) << tithi;
    for (int tithi : {0, 1, 2, 4, 14, 15, 24}) EXPECT_EQ(tithiJudgement(tithi), Judgement::Good) << tithi;
}

}  // namespace
}  // namespace almanac::daily
