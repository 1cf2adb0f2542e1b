#include "almanac/astro/elements.h"

#include <cmath>

namespace almanac {
namespace {

constexpr double kNakshatraSpan = 360.0 / 27.0;

double wrap360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}
double wrap180(double a) {
    a = wrap360(a);
    return a > 180.0 ? a - 360.0 : a;
}

Motion elongation(double jdUt) {
    const Motion moon = tropicalMotion(Body::Moon, jdUt);
    const Motion sun = tropicalMotion(Body::Sun, jdUt);
    return {wrap360(moon.longitude - sun.longitude), moon.speed - sun.speed};
}
Motion siderealMoon(double jdUt) { return siderealMotion(Body::Moon, jdUt); }
Motion yogaSum(double jdUt) {
    const Motion moon = siderealMotion(Body::Moon, jdUt);
    const Motion sun = siderealMotion(Body::Sun, jdUt);
    return {wrap360(moon.longitude + sun.longitude), moon.speed + sun.speed};
}

struct ElementAngle {
    AngleFunction angle;
    double step;
    int count;
};

ElementAngle angleOf(Element element) {
    switch (element) {
        case Element::Tithi: return {elongation, 12.0, 30};
        case Element::Karana: return {elongation, 6.0, 60};
        case Element::Nakshatra: return {siderealMoon, kNakshatraSpan, 27};
        case Element::Yoga: return {yogaSum, kNakshatraSpan, 27};
    }
    return {elongation, 12.0, 30};
}

// Newton's method on the unwrapped distance to `target`, starting at t.
double solveFor(AngleFunction angle, double target, double t) {
    for (int i = 0; i < 20; ++i) {
        const Motion m = angle(t);
        const double dt = wrap180(target - m.longitude) / m.speed;
        t += dt;
        if (std::fabs(dt) < 1e-7) break;  // about 0.01 s
    }
    return t;
}

}  // namespace

Motion siderealSun(double jdUt) { return siderealMotion(Body::Sun, jdUt); }

int elementCount(Element element) { return angleOf(element).count; }

int elementAt(Element element, double jdUt) {
    const ElementAngle e = angleOf(element);
    return static_cast<int>(std::floor(e.angle(jdUt).longitude / e.step)) % e.count;
}

double nextBoundary(AngleFunction angle, double step, double jdUt) {
    const Motion now = angle(jdUt);
    const double target = wrap360((std::floor(now.longitude / step) + 1.0) * step);
    const double guess = jdUt + (wrap360(target - now.longitude)) / now.speed;
    return solveFor(angle, target, guess);
}

double previousBoundary(AngleFunction angle, double step, double jdUt) {
    const Motion now = angle(jdUt);
    const double target = wrap360(std::floor(now.longitude / step) * step);
    const double guess = jdUt - wrap360(now.longitude - target) / now.speed;
    return solveFor(angle, target, guess);
}

double elementEnd(Element element, double jdUt) {
    const ElementAngle e = angleOf(element);
    return nextBoundary(e.angle, e.step, jdUt);
}

double elementStart(Element element, double jdUt) {
    const ElementAngle e = angleOf(element);
    return previousBoundary(e.angle, e.step, jdUt);
}

}  // namespace almanac
