// Varjyam and amrita kalam placed by their ghatis in a nakshatra's real span.
#include <gtest/gtest.h>

#include <vector>

#include "almanac/daily/nakshatra_periods.h"

namespace almanac::daily {
namespace {

constexpr double kMidnight = 2460645.5 - 5.5 / 24;  // a local midnight, JD UT
constexpr double kMinute = 1.0 / 1440;

// A nakshatra of `length` minutes beginning `start` minutes after kMidnight.
ElementSpan nakshatra(int index, double start, double length) {
    return {index, kMidnight + start * kMinute, kMidnight + (start + length) * kMinute};
}

TEST(GhatiPeriod, ScalesTheStartGhatiAndFourGhatisToTheNakshatrasLength) {
    struct Case {
        const char* what;
        ElementSpan span;
        GhatiPeriod kind;
        double start;
        double length;
    };
    const Case cases[] = {
        // Ashvini: varjyam at 50 ghatis, amrita at 42.
        {"sixty-minute ghatis", nakshatra(0, 0, 1440), GhatiPeriod::Varjyam, 50 * 24, 96},
        {"sixty-minute ghatis, amrita", nakshatra(0, 0, 1440), GhatiPeriod::Amrita, 42 * 24, 96},
        // Anuradha: varjyam at 10 ghatis of a short nakshatra begun the evening before.
        {"short nakshatra", nakshatra(16, -300, 1260), GhatiPeriod::Varjyam, -300 + 10 * 21, 84},
        // Revati: amrita at 54 ghatis of a long one.
        {"long nakshatra", nakshatra(26, 100, 1560), GhatiPeriod::Amrita, 100 + 54 * 26, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MinuteSpan period = ghatiPeriod(c.span, c.kind, kMidnight);
        EXPECT_NEAR(period.start, c.start, 1e-6);
        EXPECT_NEAR(period.end - period.start, c.length, 1e-6);
    }
}

TEST(GhatiPeriod, IsWrittenWholeOnTheDayItBegins) {
    // Ashvini (24-minute ghatis) from 02:50am: its varjyam at 50 ghatis begins
    // 10:50pm and runs past midnight; Bharani's, at 24 ghatis, falls next day.
    const ElementSpan ashvini = nakshatra(0, 170, 1440);
    const ElementSpan bharani = nakshatra(1, 1610, 1440);
    const std::vector<MinuteSpan> today = ghatiPeriodsBeginning({ashvini, bharani}, GhatiPeriod::Varjyam, kMidnight);
    EXPECT_EQ(ghatiPeriodText(today), "10:50pm – 12:26am");

    // The next day holds only its own period, not the part after its midnight.
    const double nextMidnight = kMidnight + 1.0;
    const std::vector<MinuteSpan> tomorrow =
        ghatiPeriodsBeginning({ashvini, bharani}, GhatiPeriod::Varjyam, nextMidnight);
    EXPECT_EQ(ghatiPeriodText(tomorrow), "12:26pm – 02:02pm");
}

TEST(GhatiPeriod, JoinsTwoPeriodsOfOneDayOrWritesNone) {
    // Mula (varjyam at 20 ghatis) and Purva Ashadha (24), ghatis of 20 minutes.
    const ElementSpan mula = nakshatra(18, -390, 1200);
    const ElementSpan purvaAshadha = nakshatra(19, 810, 1200);
    const std::vector<MinuteSpan> periods =
        ghatiPeriodsBeginning({mula, purvaAshadha}, GhatiPeriod::Varjyam, kMidnight);
    EXPECT_EQ(ghatiPeriodText(periods), "12:10am – 01:30am, 09:30pm – 10:50pm");
    EXPECT_EQ(ghatiPeriodText({}), "ఈరోజు లేదు");
}

}  // namespace
}  // namespace almanac::daily
