// The grid's new-moon and full-moon markers against the days whose sunrise
// falls in those tithis: three listed months part, any other parting fails,
// and so does a listed month that stops parting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "almanac/check/daily/marker_relation.h"
#include "core/AMPU.h"

namespace almanac::check {
namespace {

// Sunrise days that keep the relation: the marker days, and in the three
// listed months the days the tables give.
std::vector<MoonSunriseDays> agreeingMonths() {
    std::vector<MoonSunriseDays> months;
    for (const auto& m : coveredMonths()) {
        const auto& entry = AMPU::ampuArray[m.year - 2024][m.month - 1];
        MoonSunriseDays days{m, {entry.AM}, {entry.PU}};
        if (entry.AM1) days.newMoon.push_back(*entry.AM1);
        if (entry.PU1) days.fullMoon.push_back(*entry.PU1);
        for (const auto& e : markerExceptions())
            if (e.month.year == m.year && e.month.month == m.month)
                (e.marker == MoonMarker::NewMoon ? days.newMoon : days.fullMoon) = e.sunriseDays;
        months.push_back(days);
    }
    return months;
}

MoonSunriseDays& monthOf(std::vector<MoonSunriseDays>& months, int year, int month) {
    return *std::find_if(months.begin(), months.end(),
                         [&](const auto& m) { return m.month.year == year && m.month.month == month; });
}

TEST(MoonMarkers, FailOnEveryPartingButTheListedOnes) {
    struct Case {
        const char* change;
        std::function<void(std::vector<MoonSunriseDays>&)> apply;
        const char* table;  // where the one finding stands; nullptr for none
        const char* rule;
    };
    const Case cases[] = {
        {"none", [](auto&) {}, nullptr, nullptr},
        {"a sunrise in the new moon of 28 February 2025",
         [](auto& ms) { monthOf(ms, 2025, 2).newMoon = {28}; }, "February_2025", "new-moon markers"},
        {"a sunrise in the full moon of 4 December 2025",
         [](auto& ms) { monthOf(ms, 2025, 12).fullMoon = {4}; }, "December_2025", "full-moon markers"},
        {"only 19 December 2025 in the new moon",
         [](auto& ms) { monthOf(ms, 2025, 12).newMoon = {19}; }, "December_2025", "new-moon markers"},
        {"only 20 December 2025 in the new moon",
         [](auto& ms) { monthOf(ms, 2025, 12).newMoon = {20}; }, "December_2025", "new-moon markers"},
        {"the full moon of January 2025 a day late",
         [](auto& ms) { monthOf(ms, 2025, 1).fullMoon = {14}; }, "January_2025", "full-moon markers"},
        {"the second full moon of May 2026 missing",
         [](auto& ms) { monthOf(ms, 2026, 5).fullMoon = {1}; }, "May_2026", "full-moon markers"},
        {"the second new moon of December 2024 missing",
         [](auto& ms) { monthOf(ms, 2024, 12).newMoon = {1}; }, "December_2024", "new-moon markers"},
        {"a new moon in the middle of July 2026",
         [](auto& ms) { monthOf(ms, 2026, 7).newMoon = {14, 15}; }, "July_2026", "new-moon markers"},
    };
    for (const auto& c : cases) {
        auto months = agreeingMonths();
        c.apply(months);
        const auto findings = checkMoonMarkers(months);
        if (!c.table) {
            for (const auto& f : findings) ADD_FAILURE() << c.change << ": " << describe(f);
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << c.change;
        EXPECT_EQ(findings[0].table, c.table) << c.change;
        EXPECT_EQ(findings[0].rule, c.rule) << c.change;
    }
}

}  // namespace
}  // namespace almanac::check
