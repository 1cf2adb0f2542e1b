#pragma once
// Tithi, nakshatra, yoga and the sun's sidereal sign as cycles of an angle
// divided into equal parts; their ends found by root finding on that angle.
// Instants are Julian days in UT.
#include <vector>

namespace accuracy {

struct Cycle {
    double (*angle)(double jdUt);  // degrees, [0, 360)
    int parts;                     // elements in one turn
    double meanRate;               // degrees per day, a starting slope only
};

// Moon minus sun: 30 tithis of 12 degrees.
extern const Cycle kTithi;
// Sidereal moon: 27 nakshatras of 13°20'.
extern const Cycle kNakshatra;
// Sidereal moon plus sidereal sun: 27 yogas of 13°20'.
extern const Cycle kYoga;
// Sidereal sun: 12 signs, Mesha first.
extern const Cycle kSiderealSunSign;

// The element current at the instant, counted from 1.
int elementAt(const Cycle& cycle, double jdUt);
// The end of element `number` (counted from 1) nearest to the guess.
double elementEnd(const Cycle& cycle, int number, double guessUt);

struct ElementEnd {
    int number;
    double jdUt;
};
// Every end in [fromUt, toUt), in time order.
std::vector<ElementEnd> endsBetween(const Cycle& cycle, double fromUt, double toUt);

}  // namespace accuracy
