// The committed festival lists keep every rule, and the committed daily
// tables' Festival values agree with them.
#include <gtest/gtest.h>

#include <filesystem>

#include "almanac/check/festivals/festival_list_check.h"
#include "almanac/documents/covered_months.h"
#include "almanac/documents/text_files.h"

namespace {

namespace fs = std::filesystem;
const fs::path kMonths = fs::path(DOCUMENT_ROOT) / "Months";

std::string describe(const almanac::check::FestivalFindings& findings) {
    std::string out;
    for (const auto& f : findings)
        out += "  " + f.document + " day " + std::to_string(f.day) + " " + f.rule + ": " + f.text + "\n";
    return out;
}

TEST(CommittedFestivalLists, KeepEveryRule) {
    const auto findings = almanac::check::checkCommittedFestivalLists(kMonths);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << describe(findings);
}

// Before the daily tables carry Festival names there is nothing to compare.
bool dailyTablesNameFestivals() {
    for (const auto& m : almanac::coveredMonths()) {
        const fs::path file = kMonths / (almanac::dailyTableName(m) + ".xml");
        if (!fs::exists(file)) return false;
        for (const std::string& value : almanac::check::festivalValuesOf(almanac::readTextFile(file)))
            if (!value.empty()) return true;
    }
    return false;
}

TEST(CommittedFestivalLists, HoldTheDailyTablesFestivalNames) {
    if (!dailyTablesNameFestivals()) GTEST_SKIP() << "the committed daily tables hold no Festival names yet";
    const auto findings = almanac::check::checkCommittedFestivalFields(kMonths);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << describe(findings);
}

}  // namespace
