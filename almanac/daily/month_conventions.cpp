#include "almanac/daily/month_conventions.h"

#include <algorithm>

namespace almanac::daily {
namespace {

bool isOneOf(CoveredMonth month, std::initializer_list<CoveredMonth> months) {
    return std::any_of(months.begin(), months.end(), [&](CoveredMonth m) {
        return m.year == month.year && m.month == month.month;
    });
}

constexpr MinuteSpan kFixedAbhijit{11 * 60 + 50, 12 * 60 + 40};       // 11:50am – 12:40pm
constexpr MinuteSpan kFixedAnandadiyoga{4 * 60, 5 * 60 + 50};         // 04:00am – 05:50am

}  // namespace

NotationSet notationSetOf(CoveredMonth month) {
    return month.year >= 2026 ? NotationSet::Y2026 : NotationSet::Y2025;
}

std::optional<MinuteSpan> fixedAbhijit(CoveredMonth month) {
    if (isOneOf(month, {{2025, 11}, {2026, 10}, {2026, 11}})) return kFixedAbhijit;
    return std::nullopt;
}

std::optional<MinuteSpan> fixedAnandadiyoga(CoveredMonth month) {
    if (isOneOf(month, {{2025, 7}, {2025, 11}, {2026, 10}, {2026, 11}})) return kFixedAnandadiyoga;
    return std::nullopt;
}

}  // namespace almanac::daily
