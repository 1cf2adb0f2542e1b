#pragma once
// Varjyam and amrita kalam: four ghatis of a nakshatra, placed by its start
// ghati and scaled to the nakshatra's real length, written on the civil day
// on which they begin.
#include <string>
#include <vector>

#include "almanac/calendar/element_timeline.h"
#include "almanac/daily/minute_span.h"

namespace almanac::daily {

enum class GhatiPeriod { Varjyam, Amrita };

// The period of one nakshatra, in minutes after `midnight` (JD UT).
MinuteSpan ghatiPeriod(const ElementSpan& nakshatra, GhatiPeriod kind, double midnight);
// The periods of the given nakshatras (those overlapping the day) that begin
// on the day starting at `midnight`, in order.
std::vector<MinuteSpan> ghatiPeriodsBeginning(const std::vector<ElementSpan>& nakshatras, GhatiPeriod kind,
                                              double midnight);
// "10:50pm – 12:38am", two (varjyam only) joined by ", ", or "ఈరోజు లేదు".
std::string ghatiPeriodText(const std::vector<MinuteSpan>& periods);

}  // namespace almanac::daily
