#pragma once
// The 108 padas (quarters) of the 27 nakshatras with the name syllable of
// each, as the forecasts write them, and their division among the signs.
#include <array>
#include <string_view>

namespace almanac::forecast {

inline constexpr int kNakshatraCount = 27;
inline constexpr int kPadasPerNakshatra = 4;
inline constexpr int kPadasPerSign = 9;

struct Pada {
    int nakshatra;  // 0 Ashvini .. 26 Revati
    int quarter;    // 1 .. 4
};

// The nakshatra's name as the forecasts spell it ("అశ్వని", "మఘ", "రేవతీ").
std::string_view nakshatraName(int nakshatra);
// The traditional name syllable of one pada.
std::string_view padaSyllable(Pada pada);

// The nine consecutive padas of a sign (0 Mesha .. 11 Meena); Mesha begins
// with the first pada of Ashvini.
std::array<Pada, kPadasPerSign> padasOfSign(int sign);

}  // namespace almanac::forecast
