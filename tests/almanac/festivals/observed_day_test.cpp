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
const DayCase kDayCases[] = {
    {"holds the 2nd's sunrise", 10, 32, AtSunrise, E, Begins, {2025, 1, 2}},
    {"holds the 1st's sunrise only", 5, 29, AtSunrise, E, Begins, {2025, 1, 1}},
    {"holds two sunrises: the first", 5, 31, AtSunrise, E, Begins, {2025, 1, 1}},
    {"holds two sunrises: the second", 5, 31, AtSunrise, L, Begins, {2025, 1, 2}},
    {"holds no sunrise: the day it runs from", 7, 29, AtSunrise, E, Begins, {2025, 1, 1}},
    {"holds no sunrise: the next day", 7, 29, AtSunrise, E, Next, {2025, 1, 2}},
    {"begins before dawn and holds no sunrise: the day before", 1, 5.5, AtSunrise, E, Begins, {2024, 12, 31}},
    {"holds the 1st's sunset", 12, 34, AtSunset, E, Begins, {2025, 1, 1}},
    {"more of the 1st's pradosha than of the 2nd's", 19, 43, AtPradosha, E, Begins, {2025, 1, 1}},
    {"more of the 2nd's pradosha than of the 1st's", 19.5, 43.5, AtPradosha, E, Begins, {2025, 1, 2}},
    {"the whole of both pradoshas: the later", 18, 45, AtPradosha, L, Begins, {2025, 1, 2}},
    {"the 1st's midnight", 20, 40, AtMidnight, E, Begins, {2025, 1, 1}},
    {"the 2nd's midday, not the 1st's", 13.5, 37, AtMidday, E, Begins, {2025, 1, 2}},
    {"the 1st's afternoon", 12, 30, InAfternoon, E, Begins, {2025, 1, 1}},
    {"moonrise of the 3rd is missing, the 4th's counts", 60, 93, AtMoonrise, E, Begins, {2025, 1, 4}},
    {"moonrise of the 2nd", 43, 64, AtMoonrise, E, Begins, {2025, 1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ObservedDay, ::testing::ValuesIn(kDayCases));

TEST(DayParts, CoverTheClassicalShares) {
    const DayTimes& d = madeUpDay({2025, 1, 10});
    const auto part = [&](Prevails p) { return *partOfDay(p, d); };
    // Twelve hours of day and of night: each fifth is 2 h 24 min, a muhurta of the night 48 min.
    EXPECT_NEAR((part(AtMidday).start - d.sunrise) / kHour, 4.8, 1e-6);
    EXPECT_NEAR((part(AtMidday).end - d.sunrise) / kHour, 7.2, 1e-6);
    EXPECT_NEAR((part(InAfternoon).end - d.sunrise) / kHour, 9.6, 1e-6);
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
