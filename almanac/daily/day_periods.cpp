#include "almanac/daily/day_periods.h"

namespace almanac::daily {
namespace {

constexpr int kWednesday = 3;
// Saturday's gulika is the first part of the day; each day before it one later.
constexpr int kGulikaPart[7] = {7, 6, 5, 4, 3, 2, 1};

}  // namespace

MinuteSpan gulikaKalam(double sunrise, double sunset, int weekday) {
    const double eighth = (sunset - sunrise) / 8.0;
    const double start = sunrise + (kGulikaPart[weekday] - 1) * eighth;
    return {start, start + eighth};
}

std::optional<MinuteSpan> abhijitMuhurta(double sunrise, double sunset, int weekday) {
    if (weekday == kWednesday) return std::nullopt;
    const double midday = (sunrise + sunset) / 2.0;
    const double half = (sunset - sunrise) / 30.0;
    return MinuteSpan{midday - half, midday + half};
}

MinuteSpan brahmaMuhurta(double sunrise) { return {sunrise - 96.0, sunrise - 48.0}; }

}  // namespace almanac::daily
