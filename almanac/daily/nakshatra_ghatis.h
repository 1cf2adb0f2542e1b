#pragma once
// The classical start ghatis of each nakshatra's varjyam (thyajya) and amrita
// kalam, out of the nakshatra's sixty ghatis; each period lasts four ghatis.

namespace almanac::daily {

struct NakshatraGhatis {
    double varjyam;
    double amrita;
};

inline constexpr double kGhatisPerNakshatra = 60.0;
inline constexpr double kPeriodGhatis = 4.0;

// Nakshatra index 0 (Ashvini) .. 26 (Revati).
const NakshatraGhatis& nakshatraGhatis(int nakshatra);

}  // namespace almanac::daily
