#pragma once
// Positions and rise/set times from Swiss Ephemeris with its built-in Moshier
// theory (no data files). Sidereal longitudes use the Lahiri ayanamsa.
// Instants are Julian days in UT; longitudes are degrees in [0, 360).
#include <optional>

#include "almanac/astro/civil_date.h"

namespace almanac {

// Hyderabad, where the tables are computed.
struct Place {
    double latitude;   // degrees north
    double longitude;  // degrees east
    double altitude;   // metres
};
inline constexpr Place kHyderabad{17.3850, 78.4867, 0.0};

enum class Body { Sun, Moon, Mars, Venus, Jupiter, Saturn, MeanRahu };

struct Motion {
    double longitude;  // degrees
    double speed;      // degrees per day
};

Motion tropicalMotion(Body body, double jdUt);
Motion siderealMotion(Body body, double jdUt);
inline double siderealLongitude(Body body, double jdUt) { return siderealMotion(body, jdUt).longitude; }
// 0 Mesha .. 11 Meena.
int siderealSign(Body body, double jdUt);

enum class Horizon { Rise, Set };
// The first rise or set of the body (upper limb, standard refraction) on the
// civil day `date` at Hyderabad, or nothing when it does not happen that day.
std::optional<double> riseOrSet(Body body, Horizon which, CivilDate date);
// The sun always rises and sets at Hyderabad.
double sunrise(CivilDate date);
double sunset(CivilDate date);

}  // namespace almanac
