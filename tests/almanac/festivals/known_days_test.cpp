// Days of the sky the rules must find: each name stands on its day and on no
// other day of that year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "days_named.h"

namespace {

using namespace almanac;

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
    {"శ్రీ విశ్వావసు నామ సంవత్సర ఉగాది", {2025, 3, 30}, "the padyami, from 16:27 on 29 March, holds the sunrise of the 30th"},
    {"శ్రీ పరాభవ నామ సంవత్సర ఉగాది", {2026, 3, 19}, "the padyami, 06:53 on 19 March to 04:52 on the 20th, holds no sunrise"},
    {"చొల్లంగి అమావాస్య", {2025, 1, 29}, "the amavasya that ends Pushya holds the sunrise of the 29th"},
    {"చొల్లంగి అమావాస్య", {2026, 1, 18}, "the amavasya that ends Pushya holds the sunrise of the 18th"},
    {"మకర సంక్రాంతి", {2026, 1, 14}, "the sun enters sidereal Makara in the afternoon of the 14th"},
    {"మకర సంక్రాంతి", {2025, 1, 14}, "the sun enters sidereal Makara in the morning of the 14th"},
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
    {"భద్రాచలం సీతారామ కల్యాణం", {2026, 3, 26}, "the navami, from 11:49 on the 26th, holds that midday, not the 27th's"},
    {"వినాయక చవితి", {2026, 9, 14}, "the chaturthi, 07:07 on the 14th to 07:44 on the 15th, holds the 14th's midday"},
    {"సద్దుల బతుకమ్మ (బతుకమ్మ ముగింపు)", {2026, 10, 18}, "the ashtami, from 08:28 on the 18th, holds that evening"},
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
