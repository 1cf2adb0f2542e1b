// Days of the sky the rules must find: each name stands on its day and on no
// other day of that year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac/festivals/observance_calendar.h"

namespace {

using namespace almanac;

std::vector<CivilDate> daysNamed(const std::string& name, int year) {
    std::vector<CivilDate> days;
    for (CoveredMonth m : coveredMonths())
        if (m.year == year)
            for (const Observance& o : observanceCalendar().observancesIn(m))
                if (o.name == name) days.push_back(o.date);
    return days;
}

struct KnownDay {
    const char* name;
    CivilDate date;
    const char* why;
};

class KnownDays : public ::testing::TestWithParam<KnownDay> {};

TEST_P(KnownDays, StandOnTheirDayAlone) {
    const KnownDay& k = GetParam();
    EXPECT_EQ(daysNamed(k.name, k.date.year), std::vector<CivilDate>{k.date}) << k.why;
}

const KnownDay kKnownDays[] = {
    {"ఉగాది", {2025, 3, 30}, "the first sunrise past the new moon of 29 March 16:27 IST"},
    {"ఉగాది", {2026, 3, 20}, "the bright padyami of 19 March holds no sunrise; the year begins at the next"},
    {"మకర సంక్రాంతి", {2025, 1, 14}, "the sun enters sidereal Makara in the morning of the 14th"},
    {"మకర సంక్రాంతి", {2026, 1, 14}, "the sun enters sidereal Makara in the afternoon of the 14th"},
    {"భోగి", {2025, 1, 13}, "the day before Sankranti"},
    {"కనుమ", {2026, 1, 15}, "the day after Sankranti"},
    {"మహా శివరాత్రి", {2025, 2, 26}, "Magha's dark chaturdashi holds the night of the 26th"},
    {"మహా శివరాత్రి", {2026, 2, 15}, "Magha's dark chaturdashi, from 17:05 on the 15th, holds that night"},
    {"దీపావళి", {2025, 10, 20}, "the new moon begins 15:45 on the 20th and holds its evening"},
    {"దీపావళి", {2026, 11, 8}, "the new moon begins 11:28 on the 8th and holds its evening"},
    {"ఈస్టర్", {2025, 4, 20}, "the computus"},
    {"ఈస్టర్", {2026, 4, 5}, "the computus"},
    {"గుడ్ ఫ్రైడే", {2026, 4, 3}, "two days before Easter"},
    {"విజయదశమి", {2026, 10, 20}, "the dashami holds the afternoon of the 20th, not of the 21st"},
    {"శ్రీరామ నవమి", {2026, 3, 27}, "the navami holds the sunrise of the 27th"},
    {"ముక్కోటి ఏకాదశి", {2026, 12, 20}, "the bright ekadashi of Margashira, the sun in Dhanu"},
};

INSTANTIATE_TEST_SUITE_P(Sky, KnownDays, ::testing::ValuesIn(kKnownDays));

TEST(LeapMonth, KeepsOnlyItsOwnEkadashisAndNoFestival) {
    // The adhika Jyeshtha, 17 May to 15 June 2026, keeps Padmini and Parama once each.
    const CivilDate leapStart{2026, 5, 17}, leapEnd{2026, 6, 15};
    for (const char* name : {"పద్మినీ ఏకాదశి", "పరమ ఏకాదశి"}) {
        const auto days = daysNamed(name, 2026);
        ASSERT_EQ(days.size(), 1u) << name;
        EXPECT_GE(days[0], leapStart) << name;
        EXPECT_LE(days[0], leapEnd) << name;
    }
    EXPECT_TRUE(daysNamed("పద్మినీ ఏకాదశి", 2025).empty());
    for (int month : {5, 6})
        for (const Observance& o : observanceCalendar().observancesIn({2026, month}))
            if (o.date >= leapStart && o.date <= leapEnd) {
                EXPECT_NE(o.kind, ObservanceKind::Festival) << o.name;
            }
    // Jyeshtha's own days fall in the nija month after it.
    for (const CivilDate& d : daysNamed("నిర్జల ఏకాదశి", 2026)) EXPECT_GT(d, (CivilDate{2026, 6, 15}));
    for (const CivilDate& d : daysNamed("ఏరువాక పౌర్ణమి", 2026)) EXPECT_GT(d, (CivilDate{2026, 6, 15}));
}

}  // namespace
