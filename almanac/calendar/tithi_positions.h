#pragma once
// Tithi indices 0..29 as the engine counts them (0 bright padyami), in the
// words the observance rules are written in.

namespace almanac {

constexpr int bright(int nth) { return nth - 1; }  // bright(1) = padyami
constexpr int dark(int nth) { return 14 + nth; }   // dark(1) = 15
inline constexpr int kFullMoonTithi = 14;
inline constexpr int kNewMoonTithi = 29;

}  // namespace almanac
