#pragma once
// The Shubha strip of the 2025 notation set: up to two of the day's good
// windows, then a remark on the day's sunrise tithi.
#include <string>
#include <vector>

#include "almanac/daily/minute_span.h"
#include "almanac/daily/month_conventions.h"

namespace almanac::daily {

// Windows are taken in order of their start, at most two; each is written with
// its part of the day ("ఉ." before 11am, "మ." until 3pm, "సా." after), its
// start, "ల" and its end, on the 12-hour clock without am/pm:
// "ఉ. 07:12ల 08:48, మ. 11:50ల 12:40, దశమి మంచిది".
std::string shubhaText(std::vector<MinuteSpan> goodWindows, int sunriseTithi, NotationSet set);

}  // namespace almanac::daily
