#include "almanac/daily/nakshatra_ghatis.h"

namespace almanac::daily {
namespace {

// The visha ghatis of Muhurta Chintamani and the amrita ghatis as Telugu
// almanacs print them beside it (Mula keeps its first visha ghati, 20).
constexpr NakshatraGhatis kGhatis[27] = {
    {50, 42},  // Ashvini
    {24, 48},  // Bharani
    {30, 54},  // Krittika
    {40, 52},  // Rohini
    {14, 38},  // Mrigashira
    {21, 35},  // Ardra
    {30, 54},  // Punarvasu
    {20, 44},  // Pushya
    {32, 56},  // Ashlesha
    {30, 54},  // Magha
    {20, 44},  // Purva Phalguni
    {18, 42},  // Uttara Phalguni
    {21, 45},  // Hasta
    {20, 44},  // Chitra
    {14, 38},  // Svati
    {14, 38},  // Vishakha
    {10, 34},  // Anuradha
    {14, 38},  // Jyeshtha
    {20, 44},  // Mula
    {24, 48},  // Purva Ashadha
    {20, 44},  // Uttara Ashadha
    {10, 34},  // Shravana
    {10, 34},  // Dhanishtha
    {18, 42},  // Shatabhisha
    {16, 40},  // Purva Bhadrapada
    {24, 48},  // Uttara Bhadrapada
    {30, 54},  // Revati
};

}  // namespace

const NakshatraGhatis& nakshatraGhatis(int nakshatra) { return kGhatis[nakshatra]; }

}  // namespace almanac::daily
