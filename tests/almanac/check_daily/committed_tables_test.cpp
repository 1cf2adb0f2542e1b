// The committed daily tables keep every rule, read back as one sequence.
#include <gtest/gtest.h>

#include <algorithm>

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

// A whole month read back must hold the sun's one change of sign. July 2026
// has its new moon before the change, so holding the sign still leaves the
// masa rules as they are and breaks only this one.
TEST(CommittedDailyTables, AWholeMonthWithoutTheSunsChangeFails) {
    auto sources = committedDailyTables(DOCUMENT_ROOT);
    const auto july = std::find_if(sources.begin(), sources.end(),
                                   [](const auto& s) { return s.month.year == 2026 && s.month.month == 7; });
    if (july == sources.end()) GTEST_SKIP() << "no July 2026 table yet";
    const std::string open = "<Sunsign>", close = "</Sunsign>";
    std::string& text = july->text;
    const std::size_t first = text.find(open) + open.size();
    const std::string sign = text.substr(first, text.find(close, first) - first);
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        text.replace(start, text.find(close, start) - start, sign);
    }
    std::vector<DailyTableSource> alone;
    alone.push_back(std::move(*july));
    const auto findings = validateDailyTables(readDailyTables(std::move(alone)));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, "Sunsign") << describe(findings[0]);
}

// Early June 2025 has the year's earliest sunrises, so one window held from
// the 1st to the 16th stays inside its bounds and breaks only the run rule.
TEST(CommittedDailyTables, AWindowHeldForSixteenDaysFails) {
    auto sources = committedDailyTables(DOCUMENT_ROOT);
    const auto june = std::find_if(sources.begin(), sources.end(),
                                   [](const auto& s) { return s.month.year == 2025 && s.month.month == 6; });
    if (june == sources.end()) GTEST_SKIP() << "no June 2025 table yet";
    const std::string open = "<Anandadiyoga>", close = "</Anandadiyoga>";
    std::string& text = june->text;
    std::size_t at = text.find(open);
    for (int day = 1; day <= 16; ++day, at = text.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        text.replace(start, text.find(close, start) - start, "04:06am – 04:54am");
    }
    std::vector<DailyTableSource> alone;
    alone.push_back(std::move(*june));
    const auto findings = validateDailyTables(readDailyTables(std::move(alone)));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, "Anandadiyoga runs") << describe(findings[0]);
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
