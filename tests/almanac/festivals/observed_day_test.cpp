// Which day keeps a tithi, on a made-up sky: sunrise 06:00, sunset 18:00
// and moonrise 20:00 every day, except no moonrise on 3 January.
#include "almanac/festivals/observed_day.h"

#include <gtest/gtest.h>

namespace {

using namespace almanac;

constexpr double kHour = 1.0 / 24;

const DayTimes& madeUpDay(CivilDate d) {
    static thread_local DayTimes day;
    const double midnight = localMidnightUt(d);
    day.sunrise = midnight + 6 * kHour;
    day.sunset = midnight + 18 * kHour;
    day.nextSunrise = midnight + 30 * kHour;
    day.moonrise = d == CivilDate{2025, 1, 3} ? std::nullopt : std::optional<double>(midnight + 20 * kHour);
    return day;
}

// An instant of January 2025, in hours after the midnight that begins the 1st.
double at(double hours) { return localMidnightUt({2025, 1, 1}) + hours * kHour; }

struct DayCase {
    const char* what;
    double fromHour, toHour;  // the tithi
    Prevails when;
    Tie tie;
    Lost lost;
    CivilDate day;
};

class ObservedDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(ObservedDay, FollowsTheRule) {
    const DayCase& c = GetParam();
    const CivilDate d = observedDay({at(c.fromHour), at(c.toHour)}, c.when, c.tie, c.lost, madeUpDay);
    EXPECT_EQ(d, c.day) << c.what;
}

constexpr auto E = Tie::Earlier;
constexpr auto L = Tie::Later;
constexpr auto Begins = Lost::DayItBegins;
constexpr auto Next = Lost::NextDay;
using enum Prevails;

// Hours: the 1st runs 0..24, its sunrise at 6, the 2nd's sunrise at 30.
// Daytime fifths: morning 6..8.4, midday 10.8..13.2, afternoon 13.2..15.6,
// evening 15.6..18; pradosha 18..20.4; midnight 23.6..24.4.
const DayCase kDayCases[] = {
    {"sunrise: holds the 2nd's", 10, 32, AtSunrise, E, Begins, {2025, 1, 2}},
    {"sunrise: holds the 1st's only", 5, 29, AtSunrise, E, Begins, {2025, 1, 1}},
    {"sunrise vriddhi: the first", 5, 31, AtSunrise, E, Begins, {2025, 1, 1}},
    {"sunrise vriddhi: the second", 5, 31, AtSunrise, L, Begins, {2025, 1, 2}},
    {"sunrise kshaya: the day it begins", 7, 29, AtSunrise, E, Begins, {2025, 1, 1}},
    {"sunrise kshaya: the next day", 7, 29, AtSunrise, E, Next, {2025, 1, 2}},
    {"sunrise kshaya, begun before dawn: the day before", 1, 5.5, AtSunrise, E, Begins, {2024, 12, 31}},
    {"morning: more of the 2nd's than of the 1st's", 7.5, 32, InMorning, E, Begins, {2025, 1, 2}},
    {"morning: more of the 1st's than of the 2nd's", 6.5, 30.5, InMorning, E, Begins, {2025, 1, 1}},
    {"morning vriddhi: the first", 5, 33, InMorning, E, Begins, {2025, 1, 1}},
    {"morning kshaya: the day it begins", 9, 29, InMorning, E, Begins, {2025, 1, 1}},
    {"midday: the 2nd's, not the 1st's", 13.5, 37, AtMidday, E, Begins, {2025, 1, 2}},
    {"midday: the 1st's, begun before it", 10, 34, AtMidday, E, Begins, {2025, 1, 1}},
    {"midday kshaya: the day it begins", 14, 34.5, AtMidday, E, Begins, {2025, 1, 1}},
    {"afternoon: the 1st's", 12, 30, InAfternoon, E, Begins, {2025, 1, 1}},
    {"afternoon: more of the 2nd's", 14.5, 39, InAfternoon, E, Begins, {2025, 1, 2}},
    {"evening: the 1st's, though it holds the 2nd's sunrise", 15, 31, InEvening, E, Begins, {2025, 1, 1}},
    {"evening: more of the 2nd's, though both sunsets", 16.5, 42.1, InEvening, E, Begins, {2025, 1, 2}},
    {"evening vriddhi: the second", 15, 43, InEvening, L, Begins, {2025, 1, 2}},
    {"evening kshaya: the day it begins", 18.5, 38, InEvening, E, Begins, {2025, 1, 1}},
    {"sunset: holds the 1st's", 12, 34, AtSunset, E, Begins, {2025, 1, 1}},
    {"pradosha: more of the 1st's than of the 2nd's", 19, 43, AtPradosha, E, Begins, {2025, 1, 1}},
    {"pradosha: more of the 2nd's than of the 1st's", 19.5, 43.5, AtPradosha, E, Begins, {2025, 1, 2}},
    {"pradosha vriddhi: the second", 18, 45, AtPradosha, L, Begins, {2025, 1, 2}},
    {"midnight: the 1st's", 20, 40, AtMidnight, E, Begins, {2025, 1, 1}},
    {"midnight kshaya: the day from whose sunrise it runs", 24.5, 47, AtMidnight, E, Begins, {2025, 1, 1}},
    {"moonrise of the 3rd is missing, the 4th's counts", 60, 93, AtMoonrise, E, Begins, {2025, 1, 4}},
    {"moonrise of the 2nd", 43, 64, AtMoonrise, E, Begins, {2025, 1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ObservedDay, ::testing::ValuesIn(kDayCases));

TEST(DayParts, CoverTheClassicalShares) {
    const DayTimes& d = madeUpDay({2025, 1, 10});
    const auto part = [&](Prevails p) { return *partOfDay(p, d); };
    // Twelve hours of day and of night: each fifth is 2 h 24 min, a muhurta of the night 48 min.
    EXPECT_NEAR((part(InMorning).start - d.sunrise) / kHour, 0, 1e-6);
    EXPECT_NEAR((part(InMorning).end - d.sunrise) / kHour, 2.4, 1e-6);
    EXPECT_NEAR((part(AtMidday).start - d.sunrise) / kHour, 4.8, 1e-6);
    EXPECT_NEAR((part(AtMidday).end - d.sunrise) / kHour, 7.2, 1e-6);
    EXPECT_NEAR((part(InAfternoon).end - d.sunrise) / kHour, 9.6, 1e-6);
    EXPECT_NEAR((part(InEvening).start - d.sunrise) / kHour, 9.6, 1e-6);
    EXPECT_NEAR((part(InEvening).end - d.sunset) / kHour, 0, 1e-6);
    EXPECT_NEAR((part(AtPradosha).end - d.sunset) / kHour, 2.4, 1e-6);
    EXPECT_NEAR((part(AtMidnight).start - d.sunset) / kHour, 5.6, 1e-6);
    EXPECT_NEAR((part(AtMidnight).end - d.sunset) / kHour, 6.4, 1e-6);
    EXPECT_FALSE(partOfDay(AtMoonrise, madeUpDay({2025, 1, 3})).has_value());
}

TEST(DayParts, CoverageIsTheShareHeld) {
    EXPECT_DOUBLE_EQ(coverage({0, 10}, {2, 4}), 1.0);
    EXPECT_DOUBLE_EQ(coverage({3, 10}, {2, 4}), 0.5);
    EXPECT_DOUBLE_EQ(coverage({5, 10}, {2, 4}), 0.0);
    EXPECT_DOUBLE_EQ(coverage({0, 10}, {10, 10}), 0.0);  // a tithi ends as the instant comes
    EXPECT_DOUBLE_EQ(coverage({10, 12}, {10, 10}), 1.0);
}

}  // namespace
