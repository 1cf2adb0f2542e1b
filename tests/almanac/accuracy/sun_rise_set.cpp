#include "tests/almanac/accuracy/sun_rise_set.h"

#include <cmath>
#include <numbers>

#include "tests/almanac/accuracy/sky_positions.h"

namespace accuracy {

namespace {

constexpr double kRadian = std::numbers::pi / 180.0;
constexpr double kHorizon = -0.8333;
// Degrees of hour angle the sun gains per day against the meridian.
constexpr double kSolarHourAngleRate = 360.0;

struct Equatorial {
    double rightAscension;  // degrees
    double declination;     // degrees
};

Equatorial apparentSunEquatorial(double jdUt) {
    const EclipticPoint sun = apparentSun(jdUt);
    const double eps = nutationAt(terrestrialTime(jdUt)).trueObliquity * kRadian;
    const double l = sun.longitude * kRadian;
    const double b = sun.latitude * kRadian;
    const double ra = std::atan2(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l));
    const double dec = std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l));
    return {ra / kRadian, dec / kRadian};
}

// Hour angle of the sun at the instant, in (-180, 180].
double hourAngle(double jdUt, double rightAscension, Place place) {
    return std::remainder(greenwichApparentSiderealTime(jdUt) + place.longitude - rightAscension, 360.0);
}

// Refines a guess by setting the sun's hour angle to the one at which it
// crosses the horizon; `side` is -1 for rising, +1 for setting.
double horizonCrossing(double guessUt, int side, Place place) {
    double t = guessUt;
    for (int i = 0; i < 10; ++i) {
        const Equatorial sun = apparentSunEquatorial(t);
        const double phi = place.latitude * kRadian;
        const double dec = sun.declination * kRadian;
        const double cosH =
            (std::sin(kHorizon * kRadian) - std::sin(phi) * std::sin(dec)) / (std::cos(phi) * std::cos(dec));
        const double target = side * std::acos(cosH) / kRadian;
        const double step = std::remainder(target - hourAngle(t, sun.rightAscension, place), 360.0) / kSolarHourAngleRate;
        t += step;
        if (std::abs(step) < 1e-7) break;  // below 0.01 s
    }
    return t;
}

}  // namespace

double greenwichApparentSiderealTime(double jdUt) {
    const double d = jdUt - 2451545.0;
    const double t = d / 36525.0;
    const double mean = 280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 38710000.0;
    const Nutation n = nutationAt(terrestrialTime(jdUt));
    return normalizedDegrees(mean + n.longitude * std::cos(n.trueObliquity * kRadian));
}

double sunriseUt(Date date, Place place) { return horizonCrossing(istMidnightUt(date) + 0.25, -1, place); }

double sunsetUt(Date date, Place place) { return horizonCrossing(istMidnightUt(date) + 0.75, +1, place); }

}  // namespace accuracy
