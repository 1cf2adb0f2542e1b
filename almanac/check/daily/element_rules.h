#pragma once
// Rules on the running elements (tithi, nakshatra, yoga, karana) and on the
// lunar month and fortnight that follow from them.
#include "almanac/check/daily/findings.h"

namespace almanac::check {

void checkThidiSunriseMark(const DailySequence& s, FindingSink& out);
void checkNakshatramSunriseMark(const DailySequence& s, FindingSink& out);
void checkThidiSequence(const DailySequence& s, FindingSink& out);
void checkNakshatramSequence(const DailySequence& s, FindingSink& out);
void checkYogamSequence(const DailySequence& s, FindingSink& out);
void checkKaranamSequence(const DailySequence& s, FindingSink& out);
void checkKaranamAgainstThidi(const DailySequence& s, FindingSink& out);
void checkPaksham(const DailySequence& s, FindingSink& out);
void checkMasam(const DailySequence& s, FindingSink& out);
void checkMasamAgainstSunsign(const DailySequence& s, FindingSink& out);
void checkLeapMonth(const DailySequence& s, FindingSink& out);
void checkRutuvuAndKalam(const DailySequence& s, FindingSink& out);

// The position (0..29) of the tithi current at each day's sunrise, where the
// names fix it.
std::vector<std::optional<int>> sunriseTithiPositions(const DailySequence& s);

}  // namespace almanac::check
