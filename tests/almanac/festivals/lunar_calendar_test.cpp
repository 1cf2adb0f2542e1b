// The lunar calendar's tithis and months, checked against the sun's own
// entries into the signs.
#include <gtest/gtest.h>

#include <map>

#include "almanac/astro/elements.h"
#include "almanac/festivals/observance_calendar.h"

namespace {

using namespace almanac;

const LunarCalendar& lunar() { return observanceCalendar().lunar(); }

TEST(LunarCalendar, TithisFollowOneAnotherWithoutGaps) {
    const auto& spans = lunar().spans();
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.front().tithi, 0);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        EXPECT_DOUBLE_EQ(spans[i].start, spans[i - 1].end);
        EXPECT_EQ(spans[i].tithi, (spans[i - 1].tithi + 1) % 30);
        // A tithi lasts about 19 to 27 hours.
        EXPECT_GT(spans[i].end - spans[i].start, 19.0 / 24);
        EXPECT_LT(spans[i].end - spans[i].start, 27.0 / 24);
        EXPECT_EQ(spans[i].monthNumber, spans[i - 1].monthNumber + (spans[i].tithi == 0 ? 1 : 0));
    }
}

TEST(LunarCalendar, TheTithiAtAnInstantIsTheSkysTithi) {
    for (const TithiSpan& s : lunar().spans()) {
        const double mid = (s.start + s.end) / 2;
        EXPECT_EQ(lunar().tithiAt(mid).tithi, elementAt(Element::Tithi, mid));
        EXPECT_EQ(lunar().tithiAt(s.start).start, s.start);  // a tithi owns its first instant
    }
}

// A month is named by the sign the sun enters during it (Mesha in Chaitra),
// and a month in which it enters none is a leap month: found here from the
// sun's entries alone.
TEST(LunarCalendar, MonthsAreNamedByTheSankramanamInThem) {
    std::map<int, std::pair<double, double>> months;  // number -> new moon to new moon
    for (const TithiSpan& s : lunar().spans()) {
        auto [it, fresh] = months.try_emplace(s.monthNumber, s.start, s.end);
        if (!fresh) it->second.second = s.end;
    }
    int leapMonths = 0;
    for (const auto& [number, bounds] : months) {
        const double entry = nextBoundary(siderealSun, 30.0, bounds.first);
        const LunarMonth month = lunar().tithiAt(bounds.first).month;
        if (entry >= bounds.second) {
            EXPECT_TRUE(month.adhika) << "month " << number;
            ++leapMonths;
            continue;
        }
        EXPECT_FALSE(month.adhika) << "month " << number;
        const int entered = static_cast<int>(siderealSun(entry + 1e-4).longitude / 30.0) % 12;
        EXPECT_EQ(month.masa, entered) << "month " << number;
    }
    EXPECT_EQ(leapMonths, 1);
}

TEST(LunarCalendar, TheLeapJyeshthaOf2026) {
    // The civil days whose sunrise falls in a leap month.
    std::vector<CivilDate> leapDays;
    const DayTimesTable& days = observanceCalendar().days();
    for (CivilDate d = days.first(); d <= days.last(); d = nextDay(d)) {
        const LunarMonth m = lunar().tithiAt(days.at(d).sunrise).month;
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

}  // namespace
