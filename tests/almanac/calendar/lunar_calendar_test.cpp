// The lunar calendar's tithis and months, checked against the sun's own
// entries into the signs and against the sunrise of each day.
#include <gtest/gtest.h>

#include "almanac/astro/elements.h"
#include "almanac/calendar/lunar_calendar.h"

namespace {

using namespace almanac;

// The covered months and a lunar month and more either side, as the
// observance rules look at them.
constexpr CivilDate kFirstDay{2024, 10, 1};
constexpr CivilDate kLastDay{2027, 2, 28};

const LunarCalendar& lunar() {
    static const LunarCalendar calendar(kFirstDay, kLastDay);
    return calendar;
}

// The month's position in the calendar, counted from 0.
std::ptrdiff_t monthNumberAt(double jdUt) { return &lunar().monthAt(jdUt) - lunar().months().data(); }

TEST(LunarCalendar, TithisFollowOneAnotherWithoutGaps) {
    const auto& spans = lunar().tithis().spans();
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.front().index, 0);
    EXPECT_EQ(spans.back().index, 29);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        EXPECT_DOUBLE_EQ(spans[i].start, spans[i - 1].end);
        EXPECT_EQ(spans[i].index, (spans[i - 1].index + 1) % 30);
        // A tithi lasts about 19 to 27 hours.
        EXPECT_GT(spans[i].end - spans[i].start, 19.0 / 24);
        EXPECT_LT(spans[i].end - spans[i].start, 27.0 / 24);
        EXPECT_EQ(monthNumberAt(spans[i].start), monthNumberAt(spans[i - 1].start) + (spans[i].index == 0 ? 1 : 0));
    }
}

TEST(LunarCalendar, TheTithiAtAnInstantIsTheSkysTithi) {
    for (const ElementSpan& s : lunar().tithis().spans()) {
        const double mid = (s.start + s.end) / 2;
        EXPECT_EQ(lunar().tithis().at(mid).index, elementAt(Element::Tithi, mid));
        EXPECT_EQ(lunar().tithis().at(s.start).start, s.start);  // a tithi owns its first instant
    }
}

// Each month runs from the start of a bright padyami to the end of the next
// amavasya, and its days from the first sunrise past its new moon.
TEST(LunarCalendar, MonthsRunFromNewMoonToNewMoonAndTheirDaysFromTheNextSunrise) {
    const auto& months = lunar().months();
    ASSERT_FALSE(months.empty());
    EXPECT_LE(months.front().newMoon, localMidnightUt(kFirstDay));
    EXPECT_GE(months.back().nextNewMoon, localMidnightUt(nextDay(kLastDay)));
    for (std::size_t m = 0; m < months.size(); ++m) {
        SCOPED_TRACE(m);
        const LunarMonth& month = months[m];
        EXPECT_EQ(lunar().tithis().at(month.newMoon).index, 0);
        EXPECT_EQ(lunar().tithis().at(month.newMoon).start, month.newMoon);
        EXPECT_EQ(lunar().tithis().at(month.nextNewMoon - 1e-5).index, 29);
        EXPECT_LE(sunrise(previousDay(month.firstDay)), month.newMoon);
        EXPECT_GT(sunrise(month.firstDay), month.newMoon);
        if (m == 0) continue;
        EXPECT_EQ(month.newMoon, months[m - 1].nextNewMoon);
        EXPECT_EQ(month.firstDay, nextDay(months[m - 1].lastDay));
    }
}

TEST(LunarCalendar, ADayBelongsToTheMonthOfItsSunrise) {
    for (CivilDate d = kFirstDay; d <= kLastDay; d = nextDay(d)) {
        SCOPED_TRACE(d.year * 10000 + d.month * 100 + d.day);
        EXPECT_EQ(&lunar().monthOf(d), &lunar().monthAt(sunrise(d)));
    }
    EXPECT_THROW(lunar().monthOf(previousDay(lunar().months().front().firstDay)), std::out_of_range);
    EXPECT_THROW(lunar().monthAt(lunar().months().back().nextNewMoon), std::out_of_range);
}

// A month is named by the sign the sun enters during it (Mesha in Chaitra),
// and a month in which it enters none is a leap month: found here from the
// sun's entries alone.
TEST(LunarCalendar, MonthsAreNamedByTheSankramanamInThem) {
    int leapMonths = 0;
    for (const LunarMonth& m : lunar().months()) {
        const double entry = nextBoundary(siderealSun, 30.0, m.newMoon);
        const MasaName month = lunar().monthAt(m.newMoon).name;
        if (entry >= m.nextNewMoon) {
            EXPECT_TRUE(month.adhika) << "month " << monthNumberAt(m.newMoon);
            ++leapMonths;
            continue;
        }
        EXPECT_FALSE(month.adhika) << "month " << monthNumberAt(m.newMoon);
        const int entered = static_cast<int>(siderealSun(entry + 1e-4).longitude / 30.0) % 12;
        EXPECT_EQ(month.masa, entered) << "month " << monthNumberAt(m.newMoon);
    }
    EXPECT_EQ(leapMonths, 1);
}

TEST(LunarCalendar, TheLeapJyeshthaOf2026) {
    // The civil days whose sunrise falls in a leap month.
    std::vector<CivilDate> leapDays;
    for (CivilDate d = kFirstDay; d <= kLastDay; d = nextDay(d)) {
        const MasaName m = lunar().monthAt(sunrise(d)).name;
        if (m.adhika) {
            EXPECT_EQ(m.masa, Jyeshtha);
            leapDays.push_back(d);
        }
    }
    ASSERT_FALSE(leapDays.empty());
    EXPECT_EQ(leapDays.front(), (CivilDate{2026, 5, 17}));  // new moon 01:31 IST
    EXPECT_EQ(leapDays.back(), (CivilDate{2026, 6, 15}));   // new moon 08:24 IST, after sunrise
    EXPECT_EQ(static_cast<int>(leapDays.size()), daysBetween(leapDays.front(), leapDays.back()) + 1);
}

TEST(LunarCalendar, TheFirstDayTakesItsMasaFromTheSkyBeforeTheRange) {
    // The new moon of 1 December 2024 ends its amavasya at 11:51am, after sunrise.
    const LunarCalendar calendar({2024, 12, 1}, {2024, 12, 3});
    const LunarMonth& kartika = calendar.monthOf({2024, 12, 1});
    EXPECT_EQ(kartika.lastDay, (CivilDate{2024, 12, 1}));
    EXPECT_EQ(kartika.firstDay, (CivilDate{2024, 11, 2}));
    EXPECT_EQ(masaText(kartika.name), "కార్తీక");
    EXPECT_EQ(masaText(calendar.monthOf({2024, 12, 2}).name), "మార్గశిర");
}

}  // namespace
