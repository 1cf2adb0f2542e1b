// The month grid's new-moon and full-moon days, which the lists follow,
// against the days whose sunrise the sky puts in the new-moon or full-moon
// tithi: they agree but for three days at Hyderabad.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "almanac/calendar/tithi_positions.h"
#include "almanac/festivals/observance_calendar.h"
#include "core/AMPU.h"

namespace {

using namespace almanac;

enum class Moon { New, Full };

std::set<int> markedDays(CoveredMonth m, Moon moon) {
    const MoonDays& marks =
        AMPU::ampuArray[static_cast<std::size_t>(m.year - 2024)][static_cast<std::size_t>(m.month - 1)];
    std::set<int> days{moon == Moon::New ? marks.AM : marks.PU};
    if (const auto second = moon == Moon::New ? marks.AM1 : marks.PU1) days.insert(*second);
    return days;
}

std::set<int> skyDays(CoveredMonth m, Moon moon) {
    const int tithi = moon == Moon::New ? kNewMoonTithi : kFullMoonTithi;
    std::set<int> days;
    for (int d = 1; d <= daysInMonth(m.year, m.month); ++d) {
        const double rise = observanceCalendar().days().at({m.year, m.month, d}).sunrise;
        if (observanceCalendar().lunar().tithis().at(rise).index == tithi) days.insert(d);
    }
    return days;
}

struct Disagreement {
    CoveredMonth month;
    Moon moon;
    std::set<int> marked;
    std::set<int> sky;
    const char* why;
};

const Disagreement kDisagreements[] = {
    {{2025, 2}, Moon::New, {28}, {}, "the new-moon tithi ends 06:14 IST on the 28th, before sunrise"},
    {{2025, 12}, Moon::Full, {4}, {}, "the full-moon tithi runs 08:37 on the 4th to 04:43 on the 5th"},
    {{2025, 12}, Moon::New, {19}, {19, 20}, "the new-moon tithi holds the sunrises of the 19th and the 20th"},
};

TEST(MoonDays, TheMarkerTablesFollowTheSkyButForThreeDays) {
    for (CoveredMonth m : coveredMonths())
        for (Moon moon : {Moon::New, Moon::Full}) {
            const Disagreement* known = nullptr;
            for (const Disagreement& d : kDisagreements)
                if (d.month.year == m.year && d.month.month == m.month && d.moon == moon) known = &d;
            const std::set<int> marked = markedDays(m, moon), sky = skyDays(m, moon);
            const std::string where = std::to_string(m.year) + "-" + std::to_string(m.month) +
                                      (moon == Moon::New ? " new moon" : " full moon");
            if (known) {
                EXPECT_EQ(marked, known->marked) << where;
                EXPECT_EQ(sky, known->sky) << where << ": " << known->why;
            } else {
                EXPECT_EQ(marked, sky) << where;
            }
        }
}

TEST(MoonDays, TheListsNameTheMarkedDays) {
    for (CoveredMonth m : coveredMonths())
        for (Moon moon : {Moon::New, Moon::Full}) {
            const std::string name = moon == Moon::New ? "అమావాస్య" : "పౌర్ణమి";
            std::set<int> named;
            for (const Observance& o : observanceCalendar().observancesIn(m))
                if (o.name == name) named.insert(o.date.day);
            EXPECT_EQ(named, markedDays(m, moon)) << m.year << "-" << m.month << " " << name;
        }
}

}  // namespace
