#pragma once
// The written forms of a time of day. A time comes in as the whole minute of
// the day, 0 (12:00am, the day's start) .. 1439 (11:59pm).
#include <string>

#include "almanac/daily/minute_span.h"

namespace almanac::daily {

// The minute at which an instant inside the day (exact minutes after its
// midnight, 0 <= m < 1440) is written: the nearest minute, except that the
// last half minute stays on 11:59pm rather than turning into 12:00am, which
// would read as the start of the same day.
int minuteInDay(double exactMinutes);
// The clock minute of the end of a range that may run past midnight: the
// nearest minute, taken round the clock.
int clockMinute(double exactMinutes);

std::string clockTime(int minute);          // "06:05am"
std::string unpaddedClockTime(int minute);  // "6:05am"; 10, 11 and 12 keep two digits
std::string dashedTime(int minute);         // "06-05 am"
// 12-hour "06:05" with no am/pm, as the Shubha windows write it.
std::string plainClockTime(int minute);
// "start – end" with the en dash.
std::string timeRange(const std::string& start, const std::string& end);
// A period as a range of clock times ("10:50pm – 12:38am"); an end past
// midnight is written on the clock of the next day.
std::string clockRange(MinuteSpan span);
std::string unpaddedClockRange(MinuteSpan span);

}  // namespace almanac::daily
