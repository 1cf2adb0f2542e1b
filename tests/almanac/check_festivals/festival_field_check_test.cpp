// A day record's Festival names must stand, spelled the same, among that
// day's names in the month's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_list.h"

namespace {

using almanac::check::checkFestivalFields;

struct FieldCase {
    int day;
    const char* festival;
    bool fits;
};

class FestivalField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FestivalField, AgreesWithTheList) {
    const FieldCase& c = GetParam();
    std::vector<std::string> values(28);
    values[static_cast<std::size_t>(c.day - 1)] = c.festival;
    const auto findings = checkFestivalFields(fixtureMonth(), fixtureList(), "February_2025", values);
    if (c.fits) {
        EXPECT_TRUE(findings.empty()) << findings.front().text;
    } else {
        ASSERT_FALSE(findings.empty());
        for (const auto& f : findings) {
            EXPECT_EQ(f.rule, "festival-field");
            EXPECT_EQ(f.day, c.day);
            EXPECT_EQ(f.document, "February_2025");
        }
    }
}

const FieldCase kFieldCases[] = {
    {4, "", true},
    {4, "రథ సప్తమి", true},
    {3, "వసంత పంచమి , స్కంద షష్టి", true},
    {12, "పౌర్ణమి , కుంభ సంక్రమణం", true},             // from the day's two lines
    {5, "రథ సప్తమి", false},                         // the day before's name
    {2, "రథ సప్తమి", false},                         // a day without a line
    {4, "రథసప్తమి", false},                          // spelled otherwise
    {3, "వసంత పంచమి, స్కంద షష్టి", false},             // not joined by " , "
    {12, "మాఘ పౌర్ణమి , పౌర్ణమి , కుంభ సంక్రమణం", false},  // three names
};

INSTANTIATE_TEST_SUITE_P(Cases, FestivalField, ::testing::ValuesIn(kFieldCases));

TEST(FestivalFieldValues, AreReadFromEachRecordInOrder) {
    const std::string table =
        "<level x=\"325\" y=\"100\"><record><Date>1</Date><Festival>  </Festival></record>"
        "<record><Date>2</Date><Festival> రథ సప్తమి </Festival></record>"
        "<record><Date>3</Date></record></level>";
    EXPECT_EQ(almanac::check::festivalValuesOf(table), (std::vector<std::string>{"", "రథ సప్తమి", ""}));
}

}  // namespace
