#pragma once
// Sunrise and sunset at Hyderabad: the instant the sun's centre stands at
// -0.8333 degrees (upper limb on the horizon with standard refraction).
// Instants are Julian days in UT.
#include "tests/almanac/accuracy/reference_time.h"

namespace accuracy {

struct Place {
    double latitude;   // degrees north
    double longitude;  // degrees east
};
// The city the daily tables are written for.
inline constexpr Place kHyderabad{17.3850, 78.4867};

double sunriseUt(Date date, Place place = kHyderabad);
double sunsetUt(Date date, Place place = kHyderabad);

// Apparent sidereal time at Greenwich, degrees.
double greenwichApparentSiderealTime(double jdUt);

}  // namespace accuracy
