#pragma once
// What differs between the tables of different months: the notation set a
// table is written in, and the few tables that print a fixed window instead of
// the one computed for the day.
#include <optional>

#include "almanac/daily/minute_span.h"
#include "almanac/documents/covered_months.h"

namespace almanac::daily {

// The 2025 set (December 2024 .. December 2025) writes dashed times in the
// tithi and nakshatra rows and fills the Shubha strip; the 2026 set writes
// clock times there and leaves Shubha blank. Some names differ as well.
enum class NotationSet { Y2025, Y2026 };

NotationSet notationSetOf(CoveredMonth month);

// The abhijit window printed on every day that has one, in the tables that
// hold it fixed; nothing where each day gets its own.
std::optional<MinuteSpan> fixedAbhijit(CoveredMonth month);
// The early-morning window printed on every day, in the tables that hold it fixed.
std::optional<MinuteSpan> fixedAnandadiyoga(CoveredMonth month);

}  // namespace almanac::daily
