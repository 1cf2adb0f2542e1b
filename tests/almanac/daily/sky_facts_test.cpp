// Day records against sky facts computed apart from the writer (rise, new
// moon and ingress instants worked out on this machine), and the timelines
// against the element index of the astro layer.
#include <gtest/gtest.h>

#include "almanac/astro/elements.h"
#include "almanac/daily/daily_sky.h"
#include "almanac/daily/day_record.h"
#include "almanac/daily/vocabulary.h"

namespace almanac::daily {
namespace {

TEST(SkyFacts, FirstOfDecember2024) {
    // Sunrise 06:30am; amavasya ends 11:51am; Anuradha ends 02:24pm.
    const DailySky sky({2024, 12, 1}, {2024, 12, 1});
    const DayRecord r = dayRecord(sky, {2024, 12, 1});
    EXPECT_EQ(r.sunrise, "06:30am");
    EXPECT_EQ(r.thidi, "☀అమావాస్య 11-51 am పాడ్యమి ప్రారం||");
    EXPECT_EQ(r.nakshatram, "☀అనూరాధ 02-24 pm జ్యేష్ఠ ప్రారం||");
    EXPECT_EQ(r.paksham, "కృష్ణపక్షం");
    EXPECT_EQ(r.week, "ఆది(భాను)వారం");
}

TEST(SkyFacts, NewMoonOf29March2025OpensChaitra) {
    // The new moon falls in the minute 04:27pm IST (at 16:27:51, so it is
    // written 04-28 pm); the sun is in Meena.
    const DailySky sky({2025, 3, 29}, {2025, 3, 30});
    const ElementSpan& amavasya = sky.tithis().at(localMidnightUt({2025, 3, 29}) + 0.5);
    ASSERT_EQ(amavasya.index, 29);
    EXPECT_NEAR(minutesAfterMidnight(amavasya.end, {2025, 3, 29}), 16 * 60 + 27.5, 0.5);
    const DayRecord newMoonDay = dayRecord(sky, {2025, 3, 29});
    EXPECT_EQ(newMoonDay.thidi, "☀అమావాస్య 04-28 pm పాడ్యమి ప్రారం||");
    EXPECT_EQ(newMoonDay.sunsign, "మీనం");
    EXPECT_EQ(newMoonDay.masam, "ఫాల్గుణ");
    const DayRecord next = dayRecord(sky, {2025, 3, 30});
    EXPECT_EQ(next.masam, "చైత్ర");
    EXPECT_EQ(next.rutuvu, "వసంత");
    EXPECT_EQ(next.kalam, "ఎండాకాలం");
    EXPECT_EQ(next.paksham, "శుక్లపక్షం");
}

TEST(SkyFacts, SunsignIsTakenAtSunrise) {
    // The sun enters sidereal Mesha at 09:32am IST on 14 April 2026, after that day's sunrise.
    const DailySky sky({2026, 4, 14}, {2026, 4, 15});
    EXPECT_EQ(dayRecord(sky, {2026, 4, 14}).sunsign, "మీనం");
    EXPECT_EQ(dayRecord(sky, {2026, 4, 15}).sunsign, "మేషం");
}

TEST(SkyFacts, EachDayOpensWithTheElementsCurrentAtItsMidnight) {
    // Month starts, including the change of notation set at 1 January 2026.
    const CivilDate firsts[] = {{2025, 1, 1}, {2025, 8, 1}, {2026, 1, 1}, {2026, 6, 1}};
    for (CivilDate first : firsts) {
        SCOPED_TRACE(first.year * 100 + first.month);
        const DailySky sky(previousDay(first), first);
        const NotationSet set = first.year == 2026 ? NotationSet::Y2026 : NotationSet::Y2025;
        const double midnight = localMidnightUt(first);
        const DayRecord r = dayRecord(sky, first);
        const std::string tithi = tithiName(elementAt(Element::Tithi, midnight), set);
        const std::string nakshatra = nakshatraName(elementAt(Element::Nakshatra, midnight), set);
        const std::string yoga = yogaName(elementAt(Element::Yoga, midnight), set);
        EXPECT_EQ(r.thidi.find(tithi), r.thidi.rfind("☀", 0) == 0 ? std::string("☀").size() : 0) << r.thidi;
        EXPECT_EQ(r.nakshatram.find(nakshatra), r.nakshatram.rfind("☀", 0) == 0 ? std::string("☀").size() : 0)
            << r.nakshatram;
        EXPECT_EQ(r.yogam.find(yoga), 0u) << r.yogam;
    }
}

TEST(ElementTimelines, KaranasAreTheHalvesOfTheirTithis) {
    const DailySky sky({2026, 1, 1}, {2026, 1, 31});
    const auto& karanas = sky.karanas().spans();
    const auto& tithis = sky.tithis().spans();
    ASSERT_EQ(karanas.size(), 2 * tithis.size());
    for (std::size_t i = 0; i < tithis.size(); ++i) {
        SCOPED_TRACE(i);
        const ElementSpan& first = karanas[2 * i];
        const ElementSpan& second = karanas[2 * i + 1];
        EXPECT_EQ(first.index, 2 * tithis[i].index);
        EXPECT_EQ(first.start, tithis[i].start);
        EXPECT_EQ(second.end, tithis[i].end);  // the same instant, so the same written minute
        EXPECT_EQ(first.end, second.start);
        // The astro layer agrees a minute either side of the middle.
        const double minute = 1.0 / 1440;
        EXPECT_EQ(elementAt(Element::Karana, first.end - minute), first.index);
        EXPECT_EQ(elementAt(Element::Karana, first.end + minute), second.index);
    }
}

TEST(ElementTimelines, SpansFollowEachOtherAndAgreeWithTheAstroLayer) {
    const DailySky sky({2025, 6, 1}, {2025, 6, 30});
    for (const ElementTimeline* timeline : {&sky.tithis(), &sky.nakshatras(), &sky.yogas()}) {
        const auto& spans = timeline->spans();
        for (std::size_t i = 1; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].start, spans[i - 1].end);
            EXPECT_EQ(spans[i].index, (spans[i - 1].index + 1) % (timeline == &sky.tithis() ? 30 : 27));
        }
    }
    const double minute = 1.0 / 1440;
    for (const ElementSpan& s : sky.nakshatras().spans()) {
        EXPECT_EQ(elementAt(Element::Nakshatra, s.start + minute), s.index);
        EXPECT_EQ(elementAt(Element::Nakshatra, s.end - minute), s.index);
    }
}

}  // namespace
}  // namespace almanac::daily
