#include "core/rules/calendar_titles.h"

#include "core/rules/covered_range.h"

namespace calendar_titles {

namespace {
constexpr double january = 0, march = 2, july = 6;
}

std::optional<int> monthTitleLook(double year, double month) {
    if (!covered_range::hasYearIndex(year)) return std::nullopt;
    // The first year shows only its last month, so every month of it shows look 1.
    if (year == covered_range::firstYear) return 1;
    return covered_range::monthsFromFirst(year, month) + 1;
}

std::optional<int> yearTitleLook(double year, double month, double dayIndex) {
    // The look turns from `before` to the next one on Ugadi, given by its
    // day index in March.
    auto fromUgadi = [&](double ugadiIndex, int before) {
        if (month < march) return before;
        if (month == march && dayIndex < ugadiIndex) return before;
        return before + 1;
    };
    if (year == 2024) return 1;
    if (year == 2025) return fromUgadi(29, 1);
    if (year == 2026) return fromUgadi(19, 2);
    return std::nullopt;
}

std::string_view ayanaName(double month, double dayIndex) {
    const bool dakshina = (month == january && dayIndex < 13) || (month == july && dayIndex > 15) || month > july;
    return dakshina ? dakshinayanam : uttarayanam;
}

}  // namespace calendar_titles
