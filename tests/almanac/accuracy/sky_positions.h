#pragma once
// Apparent geocentric longitudes of the sun and moon from libnova's series
// (VSOP87 for the sun, ELP 2000-82B for the moon), brought from the mean
// ecliptic and equinox of J2000 to the true equinox of date, and the Lahiri
// ayanamsa built from its defining epoch value. Instants are Julian days in
// UT; angles are degrees.
namespace accuracy {

struct EclipticPoint {
    double longitude;
    double latitude;
};

// Rigorous precession of ecliptic coordinates from J2000 to the mean
// ecliptic and equinox of the TT instant.
EclipticPoint precessFromJ2000(EclipticPoint j2000, double jdTt);

struct Nutation {
    double longitude;      // nutation in longitude
    double trueObliquity;  // mean obliquity plus nutation in obliquity
};
Nutation nutationAt(double jdTt);

// Ecliptic of date, true equinox, aberration included.
EclipticPoint apparentSun(double jdUt);
// Ecliptic of date, true equinox, light time included.
double apparentMoonLongitude(double jdUt);

// Lahiri ayanamsa measured from the mean equinox of date.
double meanLahiriAyanamsa(double jdUt);
// Sidereal longitude of a point given on the true equinox of date.
double siderealLongitude(double apparentLongitude, double jdUt);

// Angle reduced to [0, 360).
double normalizedDegrees(double angle);

}  // namespace accuracy
