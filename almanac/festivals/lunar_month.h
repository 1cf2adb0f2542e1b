#pragma once
// Lunar months (amanta: new moon to new moon) and tithi positions, in the
// words the observance rules are written in.

namespace almanac {

// Masa positions, Chaitra first; a lunar month is named after the sun's
// sidereal sign at the new moon that begins it (sun in Meena: Chaitra).
enum Masa {
    Chaitra,
    Vaishakha,
    Jyeshtha,
    Ashadha,
    Shravana,
    Bhadrapada,
    Ashvayuja,
    Karthika,
    Margashira,
    Pushya,
    Magha,
    Phalguna,
};

struct LunarMonth {
    int masa = Chaitra;
    // A month in which the sun enters no sign: it takes the next month's
    // name, and only the rules written for a leap month apply in it.
    bool adhika = false;
    bool operator==(const LunarMonth&) const = default;
};

// Tithi indices 0..29 as the engine counts them (0 bright padyami).
constexpr int bright(int nth) { return nth - 1; }  // bright(1) = padyami
constexpr int dark(int nth) { return 14 + nth; }   // dark(1) = 15
inline constexpr int kFullMoonTithi = 14;
inline constexpr int kNewMoonTithi = 29;

}  // namespace almanac
