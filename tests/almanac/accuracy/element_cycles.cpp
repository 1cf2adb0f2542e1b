#include "tests/almanac/accuracy/element_cycles.h"

#include <cmath>

#include "tests/almanac/accuracy/sky_positions.h"

namespace accuracy {

namespace {

double elongation(double jdUt) { return normalizedDegrees(apparentMoonLongitude(jdUt) - apparentSun(jdUt).longitude); }

double siderealMoon(double jdUt) { return siderealLongitude(apparentMoonLongitude(jdUt), jdUt); }

double siderealSun(double jdUt) { return siderealLongitude(apparentSun(jdUt).longitude, jdUt); }

double siderealSum(double jdUt) { return normalizedDegrees(siderealMoon(jdUt) + siderealSun(jdUt)); }

double partWidth(const Cycle& cycle) { return 360.0 / cycle.parts; }

// Below 0.01 s; the moon moves 0.005" in that time.
constexpr double kConvergenceDays = 1e-7;

}  // namespace

const Cycle kTithi{elongation, 30, 12.19};
const Cycle kNakshatra{siderealMoon, 27, 13.18};
const Cycle kYoga{siderealSum, 27, 14.17};
const Cycle kSiderealSunSign{siderealSun, 12, 0.9856};

int elementAt(const Cycle& cycle, double jdUt) {
    const int index = static_cast<int>(std::floor(cycle.angle(jdUt) / partWidth(cycle)));
    return index % cycle.parts + 1;
}

double elementEnd(const Cycle& cycle, int number, double guessUt) {
    const double target = number * partWidth(cycle);
    auto offset = [&](double t) { return std::remainder(cycle.angle(t) - target, 360.0); };
    // Secant iteration started from the mean rate: the angle's rate changes
    // slowly enough that three or four steps reach the limit.
    double t0 = guessUt;
    double f0 = offset(t0);
    double t1 = t0 - f0 / cycle.meanRate;
    for (int i = 0; i < 30 && std::abs(t1 - t0) > kConvergenceDays; ++i) {
        const double f1 = offset(t1);
        const double slope = f1 == f0 ? cycle.meanRate : (f1 - f0) / (t1 - t0);
        t0 = t1;
        f0 = f1;
        t1 -= f1 / slope;
    }
    return t1;
}

std::vector<ElementEnd> endsBetween(const Cycle& cycle, double fromUt, double toUt) {
    std::vector<ElementEnd> ends;
    int number = elementAt(cycle, fromUt);
    double guess = fromUt + (number * partWidth(cycle) - cycle.angle(fromUt)) / cycle.meanRate;
    for (;;) {
        const double end = elementEnd(cycle, number, guess);
        if (end >= toUt) break;
        if (end >= fromUt) ends.push_back({number, end});
        number = number % cycle.parts + 1;
        guess = end + partWidth(cycle) / cycle.meanRate;
    }
    return ends;
}

}  // namespace accuracy
