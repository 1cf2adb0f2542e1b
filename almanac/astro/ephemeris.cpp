#include "almanac/astro/ephemeris.h"

#include <swephexp.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace almanac {
namespace {

int sweBody(Body body) {
    switch (body) {
        case Body::Sun: return SE_SUN;
        case Body::Moon: return SE_MOON;
        case Body::Mars: return SE_MARS;
        case Body::Venus: return SE_VENUS;
        case Body::Jupiter: return SE_JUPITER;
        case Body::Saturn: return SE_SATURN;
        case Body::MeanRahu: return SE_MEAN_NODE;
    }
    return SE_SUN;
}

// The default sidereal mode is not Lahiri: set it once before any sidereal call.
void ensureLahiri() {
    static const bool once = [] {
        swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
        return true;
    }();
    (void)once;
}

Motion motion(Body body, double jdUt, int extraFlags) {
    ensureLahiri();
    double xx[6];
    char err[AS_MAXCH];
    if (swe_calc_ut(jdUt, sweBody(body), SEFLG_MOSEPH | SEFLG_SPEED | extraFlags, xx, err) < 0)
        throw std::runtime_error(std::string("swe_calc_ut: ") + err);
    return {xx[0], xx[3]};
}

}  // namespace

Motion tropicalMotion(Body body, double jdUt) { return motion(body, jdUt, 0); }
Motion siderealMotion(Body body, double jdUt) { return motion(body, jdUt, SEFLG_SIDEREAL); }

int siderealSign(Body body, double jdUt) {
    return static_cast<int>(std::floor(siderealLongitude(body, jdUt) / 30.0)) % 12;
}

std::optional<double> riseOrSet(Body body, Horizon which, CivilDate date) {
    const double start = localMidnightUt(date);
    double geopos[3] = {kHyderabad.longitude, kHyderabad.latitude, kHyderabad.altitude};
    double t = 0;
    char err[AS_MAXCH];
    const int flag = which == Horizon::Rise ? SE_CALC_RISE : SE_CALC_SET;
    const int rc = swe_rise_trans(start, sweBody(body), nullptr, SEFLG_MOSEPH, flag, geopos,
                                  1013.25, 25, &t, err);
    if (rc < 0) throw std::runtime_error(std::string("swe_rise_trans: ") + err);
    if (rc == -2 || t >= start + 1.0) return std::nullopt;
    return t;
}

double sunrise(CivilDate date) { return *riseOrSet(Body::Sun, Horizon::Rise, date); }
double sunset(CivilDate date) { return *riseOrSet(Body::Sun, Horizon::Set, date); }

}  // namespace almanac
