#pragma once
// A period of a civil day in exact minutes after the local midnight that
// begins it; the end may pass 1440 when the period runs into the next day.

namespace almanac::daily {

struct MinuteSpan {
    double start;
    double end;
    bool operator==(const MinuteSpan&) const = default;
};

}  // namespace almanac::daily
