// Naming the lunar months, the leap month among them, from the sky.
#include <gtest/gtest.h>

#include "almanac/astro/elements.h"
#include "almanac/daily/daily_sky.h"
#include "almanac/daily/day_record.h"
#include "almanac/daily/lunar_months.h"

namespace almanac::daily {
namespace {

constexpr int kMeena = 11, kMesha = 0, kVrishabha = 1, kMithuna = 2, kKumbha = 10;
constexpr int kChaitra = 0, kVaishakha = 1, kJyeshtha = 2, kPhalguna = 11;

TEST(MasaFollowing, IsNamedByTheSunsSignAndIsALeapMonthWhenTheSignStays) {
    struct Case {
        int signBefore;
        int signAtEnd;
        MasaName name;
    };
    const Case cases[] = {
        {kMeena, kMesha, {kChaitra, false}},
        {kMesha, kVrishabha, {kVaishakha, false}},
        {kVrishabha, kVrishabha, {kJyeshtha, true}},  // no sankranti in the month
        {kVrishabha, kMithuna, {kJyeshtha, false}},
        {kKumbha, kMeena, {kPhalguna, false}},
        {kMeena, kMeena, {kChaitra, true}},  // the cycle wraps for a leap month too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signBefore);
        EXPECT_EQ(masaFollowing(c.signBefore, c.signAtEnd), c.name);
    }
    EXPECT_EQ(masaText({kJyeshtha, true}), "అధికజ్యేష్ట");
    EXPECT_EQ(masaText({kJyeshtha, false}), "జ్యేష్ట");
    EXPECT_EQ(masaText({kChaitra, false}), "చైత్ర");
}

double istMinutes(double jdUt, CivilDate day) { return minutesAfterMidnight(jdUt, day); }

class Summer2026 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sky_ = new DailySky({2026, 4, 10}, {2026, 6, 30}); }
    static void TearDownTestSuite() { delete sky_; }
    static inline DailySky* sky_ = nullptr;
};

TEST_F(Summer2026, TheMonthWithoutSankrantiIsTheLeapJyeshtha) {
    // The sky behind it: new moons 01:31 IST on 17 May and 08:24 IST on
    // 15 June, and the sun entering Mithuna only at 12:53 IST on 15 June.
    const ElementSpan& mayNewMoon = sky_->tithis().at(localMidnightUt({2026, 5, 16}) + 0.5);
    ASSERT_EQ(mayNewMoon.index, 29);
    EXPECT_NEAR(istMinutes(mayNewMoon.end, {2026, 5, 17}), 1 * 60 + 31, 1.0);
    const ElementSpan& juneNewMoon = sky_->tithis().at(localMidnightUt({2026, 6, 15}));
    ASSERT_EQ(juneNewMoon.index, 29);
    EXPECT_NEAR(istMinutes(juneNewMoon.end, {2026, 6, 15}), 8 * 60 + 24, 1.0);
    const double mithuna = nextBoundary(siderealSun, 30.0, localMidnightUt({2026, 6, 1}));
    EXPECT_NEAR(istMinutes(mithuna, {2026, 6, 15}), 12 * 60 + 53, 1.0);

    struct Case {
        CivilDate day;
        const char* masam;
        const char* rutuvu;
        const char* kalam;
    };
    const Case cases[] = {
        {{2026, 4, 17}, "చైత్ర", "వసంత", "ఎండాకాలం"},
        {{2026, 4, 18}, "వైశాఖ", "వసంత", "ఎండాకాలం"},
        {{2026, 5, 16}, "వైశాఖ", "వసంత", "ఎండాకాలం"},
        {{2026, 5, 17}, "అధికజ్యేష్ట", "గ్రీష్మ", "ఎండాకాలం"},
        {{2026, 6, 15}, "అధికజ్యేష్ట", "గ్రీష్మ", "ఎండాకాలం"},  // sunrise before the new moon
        {{2026, 6, 16}, "జ్యేష్ట", "గ్రీష్మ", "ఎండాకాలం"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.day);
        const DayRecord r = dayRecord(*sky_, c.day);
        EXPECT_EQ(r.masam, c.masam);
        EXPECT_EQ(r.rutuvu, c.rutuvu);
        EXPECT_EQ(r.kalam, c.kalam);
    }
}

TEST_F(Summer2026, EachMasaBeginsOnTheDayThePakshamTurnsBright) {
    for (CivilDate d{2026, 4, 11}; d <= CivilDate{2026, 6, 30}; d = nextDay(d)) {
        SCOPED_TRACE(d.day);
        const DayRecord today = dayRecord(*sky_, d);
        const DayRecord yesterday = dayRecord(*sky_, previousDay(d));
        const bool turnsBright = yesterday.paksham == "కృష్ణపక్షం" && today.paksham == "శుక్లపక్షం";
        EXPECT_EQ(today.masam != yesterday.masam, turnsBright);
        EXPECT_EQ(sky_->lunarMonthOf(d).firstDay == d, turnsBright);
    }
}

TEST(LunarMonths, TheFirstDayTakesItsMasaFromTheSkyBeforeTheRange) {
    // The new moon of 1 December 2024 ends its amavasya at 11:51am, after sunrise.
    const DailySky sky({2024, 12, 1}, {2024, 12, 3});
    const LunarMonth& kartika = sky.lunarMonthOf({2024, 12, 1});
    EXPECT_EQ(kartika.lastDay, (CivilDate{2024, 12, 1}));
    EXPECT_EQ(kartika.firstDay, (CivilDate{2024, 11, 2}));
    EXPECT_EQ(masaText(kartika.name), "కార్తీక");
    EXPECT_EQ(masaText(sky.lunarMonthOf({2024, 12, 2}).name), "మార్గశిర");
}

}  // namespace
}  // namespace almanac::daily
