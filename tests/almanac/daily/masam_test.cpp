// The Masam of the day records, the leap month among them, from the sky.
#include <gtest/gtest.h>

#include "almanac/astro/elements.h"
#include "almanac/daily/daily_sky.h"
#include "almanac/daily/day_record.h"

namespace almanac::daily {
namespace {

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

}  // namespace
}  // namespace almanac::daily
