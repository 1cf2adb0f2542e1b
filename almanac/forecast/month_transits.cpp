#include "almanac/forecast/month_transits.h"

#include <stdexcept>

#include "almanac/astro/civil_date.h"
#include "almanac/astro/ephemeris.h"

namespace almanac::forecast {
namespace {

constexpr int kYear = 2025;

int signAtNoon(Planet planet, CivilDate date) {
    const double noon = localMidnightUt(date) + 0.5;
    switch (planet) {
        case Planet::Jupiter: return siderealSign(Body::Jupiter, noon);
        case Planet::Saturn: return siderealSign(Body::Saturn, noon);
        case Planet::Rahu: return siderealSign(Body::MeanRahu, noon);
        case Planet::Ketu: return (siderealSign(Body::MeanRahu, noon) + 6) % 12;
        case Planet::Mars: return siderealSign(Body::Mars, noon);
        case Planet::Sun: return siderealSign(Body::Sun, noon);
    }
    throw std::logic_error("planet");
}

// The sign the planet holds at the most local noons of the month; on a tie,
// the one it holds at the month's end.
int signForMostOfMonth(Planet planet, int month) {
    const int days = daysInMonth(kYear, month);
    std::array<int, 12> noons{};
    int last = 0;
    for (int day = 1; day <= days; ++day) ++noons[last = signAtNoon(planet, {kYear, month, day})];
    int best = last;
    for (int sign = 0; sign < 12; ++sign)
        if (noons[sign] > noons[best]) best = sign;
    return best;
}

}  // namespace

PlanetSigns monthSigns(int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month");
    PlanetSigns signs{};
    for (Planet p : kPlanets) {
        // The sun changes sign once in every month of 2025, between the 13th
        // and the 18th, so "most of the month" would be a coin toss that gives
        // two months one sign and skips another. It takes the sign it enters
        // during the month, as the solar months are counted.
        signs[static_cast<int>(p)] = p == Planet::Sun
                                         ? signAtNoon(p, {kYear, month, daysInMonth(kYear, month)})
                                         : signForMostOfMonth(p, month);
    }
    return signs;
}

int houseFrom(int fromSign, int planetSign) { return (planetSign - fromSign + 12) % 12 + 1; }

TransitHouses housesFrom(int fromSign, const PlanetSigns& signs) {
    TransitHouses houses;
    for (int i = 0; i < kPlanetCount; ++i) houses.house[i] = houseFrom(fromSign, signs[i]);
    return houses;
}

}  // namespace almanac::forecast
