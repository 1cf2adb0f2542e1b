#pragma once
// Rules that tie a day's periods and times to its weekday and to its own
// sunrise and sunset.
#include "almanac/check/daily/findings.h"

namespace almanac::check {

void checkWeek(const DailySequence& s, FindingSink& out);
void checkWeekdaySlots(const DailySequence& s, FindingSink& out);
void checkGulika(const DailySequence& s, FindingSink& out);
void checkSunriseRange(const DailySequence& s, FindingSink& out);
void checkSunsetRange(const DailySequence& s, FindingSink& out);
void checkAbhijith(const DailySequence& s, FindingSink& out);
void checkAnandadiyoga(const DailySequence& s, FindingSink& out);
// The window is held the same for runs of days inside each table.
void checkAnandadiyogaRuns(const DailySequence& s, FindingSink& out);
void checkVarjyam(const DailySequence& s, FindingSink& out);
void checkAmruthkalam(const DailySequence& s, FindingSink& out);
void checkMoonriseDays(const DailySequence& s, FindingSink& out);
void checkMoonsetDays(const DailySequence& s, FindingSink& out);

}  // namespace almanac::check
