// The day record's share of a day's names.
#include "almanac/festivals/festival_field.h"

#include <gtest/gtest.h>

namespace {

using almanac::isDayRecordName;
using almanac::ListDay;

struct NameCase {
    const char* name;
    bool allowed;
};

class DayRecordName : public ::testing::TestWithParam<NameCase> {};

TEST_P(DayRecordName, TeluguLettersAndBlanksOnly) {
    EXPECT_EQ(isDayRecordName(GetParam().name), GetParam().allowed) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayRecordName,
    ::testing::Values(NameCase{"మహా శివరాత్రి", true}, NameCase{"మిలాద్-ఉన్-నబీ", false},
                      NameCase{"ఎంగిలి పూల బతుకమ్మ (బతుకమ్మ ప్రారంభం)", false},
                      NameCase{"ప్రపంచ రెడ్‌క్రాస్ దినోత్సవం",
                               false},  // a zero-width non-joiner
                      NameCase{"క్రిస్మస్ , ఈస్టర్", false}, NameCase{"2025 ఉగాది", false}, NameCase{" ఉగాది", false},
                      NameCase{"", false}));

TEST(FestivalFieldOf, TakesTheFirstTwoNamesARecordMayHold) {
    const ListDay day{26, {"ఎంగిలి పూల బతుకమ్మ (బతుకమ్మ ప్రారంభం)", "మహాలయ అమావాస్య", "అమావాస్య", "చంద్రోదయం"}};
    EXPECT_EQ(almanac::festivalFieldOf(day), "మహాలయ అమావాస్య , అమావాస్య");
    EXPECT_EQ(almanac::festivalFieldOf(ListDay{1, {"ఉగాది"}}), "ఉగాది");
    EXPECT_EQ(almanac::festivalFieldOf(ListDay{1, {"మిలాద్-ఉన్-నబీ"}}), "");
}

}  // namespace
