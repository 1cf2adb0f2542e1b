#include "tests/almanac/accuracy/sky_positions.h"

#include <cmath>
#include <numbers>

#include <libnova/lunar.h>
#include <libnova/nutation.h>
#include <libnova/solar.h>

#include "tests/almanac/accuracy/reference_time.h"

namespace accuracy {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kArcsecond = 1.0 / 3600.0;
constexpr double kRadian = std::numbers::pi / 180.0;

double julianCenturiesSinceJ2000(double jdTt) { return (jdTt - kJ2000) / 36525.0; }

// General precession in longitude since J2000 (IAU 1976), degrees.
double generalPrecession(double jdTt) {
    const double t = julianCenturiesSinceJ2000(jdTt);
    return (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * kArcsecond;
}

// Series truncated at 1e-7 rad: 0.5" from the full theory at a twentieth of
// its cost, the moon's motion in one second.
constexpr double kLunarSeriesTruncation = 1e-7;
// Mean light time from the moon; its variation moves the moon by 0.05".
constexpr double kLunarLightTimeDays = 1.282 / 86400.0;
// Annual aberration of the sun at 1 AU.
constexpr double kSolarAberration = 20.4898 * kArcsecond;

// Lahiri: 23°15'00".658 on 1956 March 21, 0h TT, with the nutation of that
// instant included (the Indian Astronomical Ephemeris' definition).
constexpr double kLahiriEpochTt = 2435553.5;
constexpr double kLahiriTrueAtEpoch = 23.0 + 15.0 / 60.0 + 0.658 * kArcsecond;

}  // namespace

double normalizedDegrees(double angle) {
    const double a = std::fmod(angle, 360.0);
    return a < 0 ? a + 360.0 : a;
}

EclipticPoint precessFromJ2000(EclipticPoint j2000, double jdTt) {
    const double t = julianCenturiesSinceJ2000(jdTt);
    const double eta = (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * kArcsecond * kRadian;
    const double pi = (174.876384 + (-869.8089 * t + 0.03536 * t * t) * kArcsecond) * kRadian;
    const double p = generalPrecession(jdTt) * kRadian;
    const double lambda0 = j2000.longitude * kRadian;
    const double beta0 = j2000.latitude * kRadian;
    const double a = std::cos(eta) * std::cos(beta0) * std::sin(pi - lambda0) - std::sin(eta) * std::sin(beta0);
    const double b = std::cos(beta0) * std::cos(pi - lambda0);
    const double c = std::cos(eta) * std::sin(beta0) + std::sin(eta) * std::cos(beta0) * std::sin(pi - lambda0);
    return {normalizedDegrees((p + pi - std::atan2(a, b)) / kRadian), std::asin(c) / kRadian};
}

Nutation nutationAt(double jdTt) {
    ln_nutation n;
    ln_get_nutation(jdTt, &n);
    // libnova: `ecliptic` is the mean obliquity, `obliquity` its nutation.
    return {n.longitude, n.ecliptic + n.obliquity};
}

EclipticPoint apparentSun(double jdUt) {
    const double tt = terrestrialTime(jdUt);
    ln_helio_posn geometric;
    ln_get_solar_geom_coords(tt, &geometric);
    EclipticPoint sun = precessFromJ2000({geometric.L, geometric.B}, tt);
    sun.longitude = normalizedDegrees(sun.longitude + nutationAt(tt).longitude - kSolarAberration / geometric.R);
    return sun;
}

double apparentMoonLongitude(double jdUt) {
    const double tt = terrestrialTime(jdUt);
    ln_lnlat_posn geometric;
    ln_get_lunar_ecl_coords(tt - kLunarLightTimeDays, &geometric, kLunarSeriesTruncation);
    const EclipticPoint moon = precessFromJ2000({geometric.lng, geometric.lat}, tt);
    return normalizedDegrees(moon.longitude + nutationAt(tt).longitude);
}

double meanLahiriAyanamsa(double jdUt) {
    static const double meanAtEpoch = kLahiriTrueAtEpoch - nutationAt(kLahiriEpochTt).longitude;
    const double tt = terrestrialTime(jdUt);
    return meanAtEpoch + generalPrecession(tt) - generalPrecession(kLahiriEpochTt);
}

double siderealLongitude(double apparentLongitude, double jdUt) {
    const double trueAyanamsa = meanLahiriAyanamsa(jdUt) + nutationAt(terrestrialTime(jdUt)).longitude;
    return normalizedDegrees(apparentLongitude - trueAyanamsa);
}

}  // namespace accuracy
