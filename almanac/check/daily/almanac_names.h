#pragma once
// The almanac's name lists in cycle order, in the written forms of each
// notation set, as the daily tables must use them. Written out apart from
// the engine's vocabulary, so that a wrong name in either shows against the other.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/astro/civil_date.h"
#include "almanac/check/daily/day_record_values.h"

namespace almanac::check {

// Tithi positions 0..29 (0 bright padyami, 14 full moon, 29 new moon).
const std::vector<std::string>& tithiNames(NotationSet set);
// Nakshatras 0..26 from Ashvini; yogas 0..26 from Vishkambha.
const std::vector<std::string>& nakshatraNames(NotationSet set);
const std::vector<std::string>& yogaNames(NotationSet set);
// Karana positions 0..59 (two per tithi position); the 2025 set never names
// the movable "భద్ర", so its positions hold "" there.
const std::vector<std::string>& karanaNames(NotationSet set);
// Rashis 0..11 from Mesha.
const std::vector<std::string>& rashiNames();
// 0 Sunday .. 6 Saturday: "ఆది(భాను)వారం", ...
const std::vector<std::string>& weekdayNames();

inline constexpr std::string_view kBrightPaksha = "శుక్లపక్షం";
inline constexpr std::string_view kDarkPaksha = "కృష్ణపక్షం";
inline constexpr std::string_view kNewMoonTithi = "అమావాస్య";
std::string_view fullMoonTithi(NotationSet set);

struct Masa {
    std::string name;
    std::string ritu;
    std::string kalam;
    std::string sunsignBefore;  // Sunsign on the last day of the masa before it
};
// The twelve masas from Chaitra.
const std::vector<Masa>& masaTable();
const std::vector<std::string>& rituNames();
const std::vector<std::string>& kalamNames();

// The one leap month of the covered range: a second Jyeshtha before the
// ordinary one, written as its own name.
struct LeapMonth {
    Masa masa;
    std::string after;   // the masa it follows
    std::string before;  // the masa that follows it
    CivilDate firstDay;
    CivilDate lastDay;
};
const LeapMonth& leapMonth();

// Index of the name in the list, or nothing.
std::optional<int> indexIn(const std::vector<std::string>& names, std::string_view name);

// The notation set of a covered month's table.
NotationSet notationSetOf(int year);

}  // namespace almanac::check
