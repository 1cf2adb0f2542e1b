#pragma once
// Where the six transiting planets stand in each month of 2025, as sidereal
// (Lahiri) signs and as houses counted from a sign.
#include <array>

namespace almanac::forecast {

// The planets the forecasts judge, slowest first.
enum class Planet { Jupiter, Saturn, Rahu, Ketu, Mars, Sun };
inline constexpr int kPlanetCount = 6;
inline constexpr std::array<Planet, kPlanetCount> kPlanets = {
    Planet::Jupiter, Planet::Saturn, Planet::Rahu, Planet::Ketu, Planet::Mars, Planet::Sun};

// Signs 0 Mesha .. 11 Meena, by planet.
using PlanetSigns = std::array<int, kPlanetCount>;
// Houses 1 .. 12 counted from a sign (the sign itself is house 1), by planet.
struct TransitHouses {
    std::array<int, kPlanetCount> house{};
    int of(Planet p) const { return house[static_cast<int>(p)]; }
    bool operator==(const TransitHouses&) const = default;
};

// The planets' signs in a month of 2025 (1 January .. 12 December).
PlanetSigns monthSigns(int month);
// House of a planet in `planetSign`, counted from `fromSign`.
int houseFrom(int fromSign, int planetSign);
TransitHouses housesFrom(int fromSign, const PlanetSigns& signs);

}  // namespace almanac::forecast
