#pragma once
// The four running elements of the panchangam as continuous angles, and the
// instants at which each element gives way to the next.
#include "almanac/astro/ephemeris.h"

namespace almanac {

enum class Element {
    Tithi,      // 30 per lunar month: moon - sun elongation / 12 degrees
    Karana,     // 60 per lunar month: elongation / 6 degrees
    Nakshatra,  // 27: sidereal moon / 13 deg 20 min
    Yoga,       // 27: (sidereal sun + sidereal moon) / 13 deg 20 min
};

int elementCount(Element element);
// 0-based index of the element current at the instant (tithi 0 = bright
// padyami, 14 = full moon, 29 = new moon; nakshatra 0 = Ashvini; yoga 0 = Vishkambha).
int elementAt(Element element, double jdUt);
// The instant (JD UT, to well under a second) at which the element current at
// jdUt ends.
double elementEnd(Element element, double jdUt);
// The instant at which the element before the current one ended.
double elementStart(Element element, double jdUt);

// An angle that grows with time, with its rate (degrees per day).
using AngleFunction = Motion (*)(double jdUt);
// The first instant after jdUt at which `angle` reaches the next multiple of
// `stepDegrees`. Starts from the current rate and refines by Newton's method.
double nextBoundary(AngleFunction angle, double stepDegrees, double jdUt);
// The instant at or before jdUt at which `angle` last passed a multiple of `stepDegrees`.
double previousBoundary(AngleFunction angle, double stepDegrees, double jdUt);

// The sidereal sun and its crossings: sankramanam (step 30) and the sun's
// nakshatra entries (step 360/27).
Motion siderealSun(double jdUt);

}  // namespace almanac
