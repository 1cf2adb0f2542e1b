// The checks themselves, on hand-written values for 1 December 2024 built
// from published figures (sunrise 06:30 am, amavasya ends 11:51 am, Anuradha
// ends 02:24 pm at Hyderabad): a sound value passes, and each kind of fault
// is caught by the check that owns it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/almanac/accuracy/element_row_checks.h"
#include "tests/almanac/accuracy/written_elements.h"

namespace accuracy {
namespace {

using almanac::check::NotationSet;

struct RowCase {
    const char* name;
    const ElementRow* row;
    NotationSet set;
    const char* value;
    bool endFault;
    bool leftOutFault;
    bool sunriseFault;
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.row->field << " on 1 Dec 2024"; }

TableDay dayWith(const RowCase& c) {
    TableDay day{{2024, 12, 1}, c.set, "06:30am", "05:40pm", "", "", ""};
    day.*(c.row->value) = c.value;
    return day;
}

class RowChecks : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowChecks, FindExactlyTheFaultsOfTheValue) {
    const RowCase& c = GetParam();
    const TableDay day = dayWith(c);
    // Two minutes, as for the committed tables.
    constexpr double toleranceMinutes = 2.0;
    EXPECT_EQ(!compareWrittenEnds(*c.row, day, toleranceMinutes).faults.empty(), c.endFault) << c.value;
    EXPECT_EQ(!referenceEndsLeftOut(*c.row, day, toleranceMinutes).empty(), c.leftOutFault) << c.value;
    EXPECT_EQ(!sunriseElementFaults(*c.row, day, toleranceMinutes).empty(), c.sunriseFault) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    FirstOfDecember2024, RowChecks,
    ::testing::Values(
        RowCase{"SoundTithi", &kThidiRow, NotationSet::Y2025, "☀అమావాస్య 11-51 am పాడ్యమి ప్రారం||", false, false,
                false},
        RowCase{"TithiEndSevenMinutesLate", &kThidiRow, NotationSet::Y2025, "☀అమావాస్య 11-58 am పాడ్యమి ప్రారం||",
                true, true, false},
        RowCase{"TithisOneBehind", &kThidiRow, NotationSet::Y2025, "☀చతుర్దశి 11-51 am అమావాస్య ప్రారం||", true,
                true, true},
        RowCase{"SunriseMarkOnTheTithiAfter", &kThidiRow, NotationSet::Y2025,
                "అమావాస్య 11-51 am ☀పాడ్యమి ప్రారం||", false, false, true},
        RowCase{"TithiEndLeftOut", &kThidiRow, NotationSet::Y2025, "☀అమావాస్య పూర్తి", false, true, false},
        RowCase{"SoundNakshatra", &kNakshatramRow, NotationSet::Y2025, "☀అనూరాధ 02-24 pm జ్యేష్ఠ ప్రారం||", false,
                false, false},
        RowCase{"NakshatraSpeltInTheOtherSet", &kNakshatramRow, NotationSet::Y2025,
                "☀అనూరాధ 02-24 pm జ్యేష్ట ప్రారం||", true, false, false},
        RowCase{"SoundNakshatraIn2026Notation", &kNakshatramRow, NotationSet::Y2026,
                "☀అనూరాధ 02:24pm జ్యేష్ట ప్రారం||", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct YogamCase {
    const char* name;
    const char* value;
    int sunriseMinutes;
    std::optional<std::string> atSunrise;
};

void PrintTo(const YogamCase& c, std::ostream* out) { *out << "sunrise at minute " << c.sunriseMinutes; }

class YogamAtSunrise : public ::testing::TestWithParam<YogamCase> {};

TEST_P(YogamAtSunrise, IsTheFirstYogaStillRunningAtSunrise) {
    const YogamCase& c = GetParam();
    const auto written = fromYogam(c.value, c.sunriseMinutes);
    ASSERT_TRUE(written) << c.value;
    EXPECT_EQ(written->atSunrise, c.atSunrise) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    EndTimeLists, YogamAtSunrise,
    ::testing::Values(YogamCase{"SecondOfTwoWhenTheFirstEndsBefore", "శోభన 05:10am అతిగణ్డ 11:40pm", 390, "అతిగణ్డ"},
                      YogamCase{"OnlyOneEndingAfter", "శోభన 10:00am", 390, "శోభన"},
                      YogamCase{"NoneWhenAllEndBefore", "శోభన 05:10am", 390, std::nullopt},
                      YogamCase{"TheWholeDayOne", "శోభన పూర్తి", 390, "శోభన"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace accuracy
