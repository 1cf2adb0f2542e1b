// The months' halves put the planets where the published 2025 ingresses do.
#include "almanac/forecast/month_transits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "almanac/astro/civil_date.h"

namespace almanac::forecast {
namespace {

constexpr int kMesha = 0, kVrishabha = 1, kMithuna = 2, kKarka = 3, kKumbha = 10, kMeena = 11;

int signOf(Planet p, int month) { return monthSky(month).first[static_cast<int>(p)]; }
int secondHalfSignOf(Planet p, int month) { return monthSky(month).second[static_cast<int>(p)]; }

// A planet that changes sign once in a month, in the evening of `day` (IST),
// holds the old sign at the noons up to that day and the new one after; each
// half goes to the sign it holds at more of its noons, a tie to the later.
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
        const int days = daysInMonth(2025, i.month);
        const int oldFirst = std::min(i.day, 15), oldSecond = std::max(i.day - 15, 0);
        EXPECT_EQ(signOf(i.planet, i.month), oldFirst > 15 - oldFirst ? i.from : i.to)
            << "planet " << static_cast<int>(i.planet) << " month " << i.month;
        EXPECT_EQ(secondHalfSignOf(i.planet, i.month), oldSecond > days - 15 - oldSecond ? i.from : i.to)
            << "planet " << static_cast<int>(i.planet) << " month " << i.month;
        EXPECT_EQ(secondHalfSignOf(i.planet, i.month - 1), i.from);
        if (i.month < 12) {
            EXPECT_EQ(signOf(i.planet, i.month + 1), i.to);
        }
    }
    EXPECT_EQ(signOf(Planet::Saturn, 1), kKumbha);
    EXPECT_EQ(signOf(Planet::Jupiter, 1), kVrishabha);
    EXPECT_EQ(signOf(Planet::Rahu, 1), kMeena);
}

TEST(MonthTransits, KetuStandsOppositeRahuEveryMonth) {
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(signOf(Planet::Ketu, month), (signOf(Planet::Rahu, month) + 6) % 12) << month;
        EXPECT_EQ(secondHalfSignOf(Planet::Ketu, month), (secondHalfSignOf(Planet::Rahu, month) + 6) % 12) << month;
    }
}

TEST(MonthTransits, TheSunChangesSignBetweenTheHalves) {
    // Makara sankranti falls in the middle of January, Mesha in the middle of
    // April, and so on round the year.
    std::set<int> signs;
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(signOf(Planet::Sun, month), (month + 7) % 12) << month;
        EXPECT_EQ(secondHalfSignOf(Planet::Sun, month), (month + 8) % 12) << month;
        signs.insert(secondHalfSignOf(Planet::Sun, month));
    }
    EXPECT_EQ(signs.size(), 12u);
}

TEST(MonthTransits, VenusStandsInMeenaInAprilAndMovesOn) {
    // Venus stays in Meena, its exaltation, through its retrograde spell of
    // March and April, and enters Mesha on 31 May 2025.
    for (int month = 2; month <= 5; ++month) EXPECT_EQ(signOf(Planet::Venus, month), kMeena) << month;
    EXPECT_EQ(signOf(Planet::Venus, 6), kMesha);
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
    const auto houses = housesFrom(kKarka, monthSky(1)).first;
    EXPECT_EQ(houses.of(Planet::Saturn), 8);   // Saturn in Kumbha, eighth from Karka
    EXPECT_EQ(houses.of(Planet::Jupiter), 11);  // Jupiter in Vrishabha, eleventh from Karka
}

}  // namespace
}  // namespace almanac::forecast
