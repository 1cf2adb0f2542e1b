#include "almanac/forecast/month_transits.h"

#include <stdexcept>

#include "almanac/astro/civil_date.h"
#include "almanac/astro/ephemeris.h"

namespace almanac::forecast {
namespace {

constexpr int kYear = 2025;
constexpr int kLastDayOfFirstHalf = 15;

int signAtNoon(Planet planet, CivilDate date) {
    const double noon = localMidnightUt(date) + 0.5;
    switch (planet) {
        case Planet::Jupiter: return siderealSign(Body::Jupiter, noon);
        case Planet::Saturn: return siderealSign(Body::Saturn, noon);
        case Planet::Rahu: return siderealSign(Body::MeanRahu, noon);
        case Planet::Ketu: return (siderealSign(Body::MeanRahu, noon) + 6) % 12;
        case Planet::Mars: return siderealSign(Body::Mars, noon);
        case Planet::Sun: return siderealSign(Body::Sun, noon);
        case Planet::Venus: return siderealSign(Body::Venus, noon);
    }
    throw std::logic_error("planet");
}

// The sign the planet holds at the most local noons of the days; on a tie,
// the one it holds on the last day.
int signForMostOf(Planet planet, int month, int firstDay, int lastDay) {
    std::array<int, 12> noons{};
    int last = 0;
    for (int day = firstDay; day <= lastDay; ++day) ++noons[last = signAtNoon(planet, {kYear, month, day})];
    int best = last;
    for (int sign = 0; sign < 12; ++sign)
        if (noons[sign] > noons[best]) best = sign;
    return best;
}

}  // namespace

MonthSky monthSky(int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month");
    MonthSky sky{};
    for (Planet p : kPlanets) {
        const int i = static_cast<int>(p);
        sky.first[i] = signForMostOf(p, month, 1, kLastDayOfFirstHalf);
        sky.second[i] = signForMostOf(p, month, kLastDayOfFirstHalf + 1, daysInMonth(kYear, month));
    }
    return sky;
}

int houseFrom(int fromSign, int planetSign) { return (planetSign - fromSign + 12) % 12 + 1; }

TransitHouses housesFrom(int fromSign, const PlanetSigns& signs) {
    TransitHouses houses;
    for (int i = 0; i < kPlanetCount; ++i) houses.house[i] = houseFrom(fromSign, signs[i]);
    return houses;
}

MonthHouses housesFrom(int fromSign, const MonthSky& sky) {
    return {housesFrom(fromSign, sky.first), housesFrom(fromSign, sky.second)};
}

}  // namespace almanac::forecast
