#pragma once
// The Telugu names the day records are written with, in each notation set.
#include <string>

#include "almanac/daily/month_conventions.h"

namespace almanac::daily {

// Tithi index 0..29 (0 bright padyami, 14 full moon, 29 new moon).
std::string tithiName(int tithi, NotationSet set);
// Nakshatra index 0..26 (0 Ashvini).
std::string nakshatraName(int nakshatra, NotationSet set);
// Yoga index 0..26 (0 Vishkambha).
std::string yogaName(int yoga, NotationSet set);
// Karana index 0..59: the first half of the bright padyami is 0.
std::string karanaName(int karana);
// The movable karana Bhadra (Vishti), which the 2025 set never names.
bool isBhadra(int karana);
// Sign index 0 Mesha .. 11 Meena.
std::string rashiName(int sign);
// 0 Sunday .. 6 Saturday, as "ఆది(భాను)వారం".
std::string weekdayName(int weekday);
// Tithi index below 15: the bright fortnight.
std::string pakshaName(int tithi);

// Masa position 0 Chaitra .. 11 Phalguna.
std::string rituName(int masa);
std::string kalamName(int masa);

// Marks and fixed texts of the values.
inline constexpr const char* kSunriseMark = "☀";
inline constexpr const char* kBeginsMark = "ప్రారం||";
inline constexpr const char* kWholeDayMark = "పూర్తి";
inline constexpr const char* kNotToday = "ఈరోజు లేదు";

}  // namespace almanac::daily
