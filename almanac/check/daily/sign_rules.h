#pragma once
// Rules on the signs of the sun and the moon at sunrise, from day to day.
#include "almanac/check/daily/findings.h"

namespace almanac::check {

void checkSunsign(const DailySequence& s, FindingSink& out);
void checkMoonsign(const DailySequence& s, FindingSink& out);

}  // namespace almanac::check
