// The committed daily tables keep every rule, read back as one sequence.
#include <gtest/gtest.h>

#include "almanac/check/daily/daily_rules.h"
#include "almanac/check/daily/marker_relation.h"

namespace almanac::check {
namespace {

DailySequence committedSequence() { return readDailyTables(committedDailyTables(DOCUMENT_ROOT)); }

TEST(CommittedDailyTables, KeepEveryRule) {
    const auto sources = committedDailyTables(DOCUMENT_ROOT);
    if (sources.empty()) GTEST_SKIP() << "no daily tables under " << DOCUMENT_ROOT << "/Months yet";
    ASSERT_EQ(sources.size(), coveredMonths().size()) << "a covered month has no daily table";
    const auto findings = validateDailyTables(readDailyTables(sources));
    for (const auto& f : findings) ADD_FAILURE() << describe(f);
}

TEST(CommittedDailyTables, MoonMarkersMatchTheSunriseTithis) {
    const auto sequence = committedSequence();
    if (sequence.tables.empty()) GTEST_SKIP() << "no daily tables yet";
    const auto months = moonSunriseDays(sequence);
    ASSERT_EQ(months.size(), coveredMonths().size()) << "every table should be read whole";
    for (const auto& f : checkMoonMarkers(months)) ADD_FAILURE() << describe(f);
}

}  // namespace
}  // namespace almanac::check
