// The year names of the sixty-year cycle, and the Ugadi line that names them.
#include "almanac/festivals/samvatsara.h"

#include <gtest/gtest.h>

namespace {

using almanac::samvatsaraName;

TEST(Samvatsara, NamesTheYearsUgadiOpens) {
    EXPECT_EQ(samvatsaraName(1987), "ప్రభవ");
    EXPECT_EQ(samvatsaraName(2024), "క్రోధి");
    EXPECT_EQ(samvatsaraName(2025), "విశ్వావసు");
    EXPECT_EQ(samvatsaraName(2026), "పరాభవ");
    EXPECT_EQ(samvatsaraName(2046), "అక్షయ");
    EXPECT_EQ(samvatsaraName(2047), "ప్రభవ");  // the cycle begins again
    EXPECT_EQ(samvatsaraName(1986), "అక్షయ");
}

TEST(Samvatsara, UgadiCarriesItsYear) {
    EXPECT_EQ(almanac::withYearName("ఉగాది", 2026), "శ్రీ పరాభవ నామ సంవత్సర ఉగాది");
}

}  // namespace
