#pragma once
// Periods measured on the day's own daytime, from the exact sunrise and
// sunset (minutes after the day's midnight).
#include <optional>

#include "almanac/daily/minute_span.h"

namespace almanac::daily {

// Gulika kalam: one of the eight equal parts of sunrise..sunset, the weekday
// choosing which (Sunday the seventh, back to Saturday the first).
MinuteSpan gulikaKalam(double sunrise, double sunset, int weekday);
// Abhijit muhurta: the eighth of the fifteen muhurtas of the daytime, centred
// on the true midday. Wednesday has none.
std::optional<MinuteSpan> abhijitMuhurta(double sunrise, double sunset, int weekday);
// Brahma muhurta, the window written as Anandadiyoga: 96 to 48 minutes
// (the second-last muhurta of the night) before sunrise.
MinuteSpan brahmaMuhurta(double sunrise);

}  // namespace almanac::daily
