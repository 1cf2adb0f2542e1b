// The months' planets stand where the published 2025 ingresses put them.
#include "almanac/forecast/month_transits.h"

#include <gtest/gtest.h>

#include <set>

#include "almanac/astro/civil_date.h"

namespace almanac::forecast {
namespace {

constexpr int kMesha = 0, kVrishabha = 1, kMithuna = 2, kKarka = 3, kKumbha = 10, kMeena = 11;

int signOf(Planet p, int month) { return monthSigns(month)[static_cast<int>(p)]; }

// A planet that changes sign once in a month, on `day` (IST), holds the old
// sign on the days before and the new one from that day on; the month goes to
// the sign it holds on more days.
struct Ingress {
    Planet planet;
    int month;
    int day;
    int from;
    int to;
};

TEST(MonthTransits, MonthsFollowThePublishedIngressesOfTheSlowPlanets) {
    const Ingress ingresses[] = {
        {Planet::Saturn, 3, 29, kKumbha, kMeena},      // Saturn into Meena, 29 March, evening
        {Planet::Jupiter, 5, 14, kVrishabha, kMithuna},  // Jupiter into Mithuna, 14 May, late evening
        {Planet::Rahu, 5, 18, kMeena, kKumbha},        // Rahu into Kumbha, 18 May
        {Planet::Jupiter, 10, 18, kMithuna, kKarka},   // Jupiter into Karka, 18 October
        {Planet::Jupiter, 12, 5, kKarka, kMithuna},    // and back into Mithuna, 5 December
    };
    for (const auto& i : ingresses) {
        // An evening ingress leaves the ingress day's noon in the old sign.
        const int oldDays = i.day;
        const int newDays = daysInMonth(2025, i.month) - oldDays;
        EXPECT_EQ(signOf(i.planet, i.month), oldDays > newDays ? i.from : i.to)
            << "planet " << static_cast<int>(i.planet) << " month " << i.month;
        EXPECT_EQ(signOf(i.planet, i.month - 1), i.from);
        if (i.month < 12) {
            EXPECT_EQ(signOf(i.planet, i.month + 1), i.to);
        }
    }
    EXPECT_EQ(signOf(Planet::Saturn, 1), kKumbha);
    EXPECT_EQ(signOf(Planet::Jupiter, 1), kVrishabha);
    EXPECT_EQ(signOf(Planet::Rahu, 1), kMeena);
}

TEST(MonthTransits, KetuStandsOppositeRahuEveryMonth) {
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(signOf(Planet::Ketu, month), (signOf(Planet::Rahu, month) + 6) % 12) << month;
}

TEST(MonthTransits, TheSunTakesTheSignItEntersThatMonth) {
    // Makara sankranti falls in January, Mesha in April, and so on round the year.
    std::set<int> signs;
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(signOf(Planet::Sun, month), (month + 8) % 12) << month;
        signs.insert(signOf(Planet::Sun, month));
    }
    EXPECT_EQ(signs.size(), 12u);
}

TEST(MonthTransits, MarsMovesForwardThroughTheYear) {
    // Mars is retrograde into Mithuna in January, back in Karka from 3 April,
    // then direct sign by sign to Dhanu in December.
    EXPECT_EQ(signOf(Planet::Mars, 2), kMithuna);
    EXPECT_EQ(signOf(Planet::Mars, 4), kKarka);
    for (int month = 5; month <= 12; ++month) {
        const int step = (signOf(Planet::Mars, month) - signOf(Planet::Mars, month - 1) + 12) % 12;
        EXPECT_TRUE(step == 0 || step == 1) << month;
    }
    EXPECT_EQ(signOf(Planet::Mars, 12), 8);
}

TEST(MonthTransits, HousesCountFromTheSignItself) {
    struct Case {
        int from, planet, house;
    };
    const Case cases[] = {{kMesha, kMesha, 1},  {kMesha, kMeena, 12}, {kMeena, kMesha, 2},
                          {kKarka, kKumbha, 8}, {kMeena, kKarka, 5},  {kKumbha, kKumbha, 1}};
    for (const auto& c : cases) EXPECT_EQ(houseFrom(c.from, c.planet), c.house) << c.from << " " << c.planet;
    const auto houses = housesFrom(kKarka, monthSigns(1));
    EXPECT_EQ(houses.of(Planet::Saturn), 8);   // Saturn in Kumbha, eighth from Karka
    EXPECT_EQ(houses.of(Planet::Jupiter), 11);  // Jupiter in Vrishabha, eleventh from Karka
}

}  // namespace
}  // namespace almanac::forecast
