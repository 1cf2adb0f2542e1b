#pragma once
// Where the seven transiting planets stand in each half of each month of
// 2025, as sidereal (Lahiri) signs and as houses counted from a sign.
#include <array>

namespace almanac::forecast {

// The planets the forecasts judge, slowest first.
enum class Planet { Jupiter, Saturn, Rahu, Ketu, Mars, Sun, Venus };
inline constexpr int kPlanetCount = 7;
inline constexpr std::array<Planet, kPlanetCount> kPlanets = {
    Planet::Jupiter, Planet::Saturn, Planet::Rahu, Planet::Ketu, Planet::Mars, Planet::Sun, Planet::Venus};

// Signs 0 Mesha .. 11 Meena, by planet.
using PlanetSigns = std::array<int, kPlanetCount>;
// Houses 1 .. 12 counted from a sign (the sign itself is house 1), by planet.
struct TransitHouses {
    std::array<int, kPlanetCount> house{};
    int of(Planet p) const { return house[static_cast<int>(p)]; }
    bool operator==(const TransitHouses&) const = default;
};

// A month read in two halves, the 1st to the 15th and the 16th to its end:
// each planet takes the sign it holds at the most local noons of the half.
// The sun changes sign in the middle of every month of 2025, so its first
// half is the sign it leaves and its second the sign it enters.
template <typename T>
struct MonthHalves {
    T first;
    T second;
    bool operator==(const MonthHalves&) const = default;
};
using MonthSky = MonthHalves<PlanetSigns>;
using MonthHouses = MonthHalves<TransitHouses>;

// The planets' signs in a month of 2025 (1 January .. 12 December).
MonthSky monthSky(int month);
// House of a planet in `planetSign`, counted from `fromSign`.
int houseFrom(int fromSign, int planetSign);
TransitHouses housesFrom(int fromSign, const PlanetSigns& signs);
MonthHouses housesFrom(int fromSign, const MonthSky& sky);

}  // namespace almanac::forecast
