// Each rule of the festival-list check fires on a list broken in its way,
// and only that rule.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fixture_list.h"

namespace {

using almanac::check::checkFestivalList;
using almanac::check::FestivalFindings;

std::set<std::string> rulesOf(const FestivalFindings& findings) {
    std::set<std::string> rules;
    for (const auto& f : findings) rules.insert(f.rule);
    return rules;
}

std::string describe(const FestivalFindings& findings) {
    std::string out;
    for (const auto& f : findings) out += "  " + f.rule + " day " + std::to_string(f.day) + ": " + f.text + "\n";
    return out;
}

TEST(FestivalListFixture, TheGoodListPasses) {
    const FestivalFindings findings = checkFestivalList(fixtureMonth(), fixtureList());
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

struct Breakage {
    const char* rule;
    const char* from;  // text of the good list, replaced once
    const char* to;
};

class BrokenList : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenList, OnlyItsRuleFires) {
    const Breakage& b = GetParam();
    std::string list = fixtureList();
    const std::size_t at = list.find(b.from);
    ASSERT_NE(at, std::string::npos) << "the fixture lacks \"" << b.from << "\"";
    list.replace(at, std::string(b.from).size(), b.to);
    const FestivalFindings findings = checkFestivalList(fixtureMonth(), list);
    EXPECT_EQ(rulesOf(findings), std::set<std::string>{b.rule}) << describe(findings);
}

// clang-format off
const Breakage kBreakages[] = {
    {"container", "<level x=\"325\" y=\"100\">", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<level x=\"325\" y=\"100\">"},
    {"container", "x=\"325\"", "x=\"326\""},
    {"container", "y=\"100\">", "y=\"100\" z=\"1\">"},
    {"container", "<record>", "<record day=\"1\">"},
    {"container", "</record>", "</record>\n<record>01  \tరథ సప్తమి<br></br>\n</record>"},
    {"container", "<record>\n", "<record>\n<!-- list -->\n"},
    {"container", "రథ సప్తమి", "రథ &amp; సప్తమి"},
    {"container", "రథ సప్తమి", "<b>రథ సప్తమి</b>"},
    {"container", "</level>", "</level>\n<level x=\"325\" y=\"100\"></level>"},
    {"line-form", "రథ సప్తమి<br></br>", "రథ సప్తమి<br/>"},
    {"line-form", "రథ సప్తమి<br></br>\n", "రథ సప్తమి<br></br>"},
    {"line-form", "<record>\n01", "<record>01"},
    {"line-form", "అమావాస్య<br></br>\n</record>", "అమావాస్య\n</record>"},
    {"day-number", "04  \t", "4  \t"},
    {"day-number", "04  \t", "004  \t"},
    {"day-number", "04  \t", "30  \t"},
    {"gap", "04  \t", "04 \t"},
    {"gap", "04  \t", "04\t"},
    {"gap", "04  \t", "04  \t\t"},
    {"gap", "12\t\t", "12\t\t  "},
    {"line-kind", "12\t\t", "12  \t"},
    {"line-kind", "13  \t", "13\t\t"},
    {"separator", "వసంత పంచమి , స్కంద", "వసంత పంచమి, స్కంద"},
    {"separator", "వసంత పంచమి , స్కంద", "వసంత పంచమి ,  స్కంద"},
    {"separator", "వసంత పంచమి , స్కంద", "వసంత పంచమి , , స్కంద"},
    {"line-end", "మాఘ పౌర్ణమి , పౌర్ణమి ,", "మాఘ పౌర్ణమి , పౌర్ణమి,"},
    {"line-end", "రథ సప్తమి<br>", "రథ సప్తమి  <br>"},
    {"carry-over", "చొల్లంగి అమావాస్య<br>", "చొల్లంగి అమావాస్య ,<br>"},
    {"name", "రథ సప్తమి", "రథ saptami"},
    {"name", "రథ సప్తమి", "రథ  సప్తమి"},
    {"name", "రథ సప్తమి", "రథ- సప్తమి"},
    {"name", "రథ సప్తమి", "(రథ) సప్తమి"},
    {"name", "రథ సప్తమి", "రథ సప్తమి ()"},
    {"name", "రథ సప్తమి", "రథ సప్తమి 7"},
    {"name", "రథ సప్తమి", "రథ\tసప్తమి"},
    {"name", "రథ సప్తమి", "రథ సప్తమి."},
    {"zero-width", "రథ సప్తమి", "రథ\u200c సప్తమి"},
    {"zero-width", "రథ సప్తమి", "\u200cరథ సప్తమి"},
    {"normalisation", "వైకుంఠ", "వ\u0c46\u0c56కుంఠ"},
    {"day-order", "03  \tవసంత పంచమి , స్కంద షష్టి<br></br>\n04  \tరథ సప్తమి<br></br>\n",
                  "04  \tరథ సప్తమి<br></br>\n03  \tవసంత పంచమి , స్కంద షష్టి<br></br>\n"},
    {"list-size", "01  \tచతుర్థి వ్రతం<br></br>\n03  \tవసంత పంచమి , స్కంద షష్టి<br></br>\n04  \tరథ సప్తమి<br></br>\n", ""},
    {"day-size", "(బతుకమ్మ ప్రారంభం)<br></br>\n", "(బతుకమ్మ ప్రారంభం)<br></br>\n26\t\tరథ సప్తమి<br></br>\n26\t\tభీష్మాష్టమి<br></br>\n"},
    {"day-size", "26  \tమహా శివరాత్రి , మాస శివరాత్రి ,<br></br>\n26\t\t మిలాద్-ఉన్-నబీ<br></br>\n",
                 "26  \tక , ఖ , గ ,<br></br>\n26\t\tఘ , చ , ఛ ,<br></br>\n26\t\tజ , ఝ , ట ,<br></br>\n"},
    {"line-size", "మహా శివరాత్రి , మాస శివరాత్రి ,", "మహా శివరాత్రి , మాస శివరాత్రి , రథ సప్తమి , భీష్మాష్టమి ,"},
    {"moon-days", "28  \tఅమావాస్య", "28  \tచొల్లంగి అమావాస్య"},
    {"moon-days", "పౌర్ణమి , పౌర్ణమి ,", "పౌర్ణమి , పూర్ణిమ ,"},
    {"sankramanam", "కుంభ సంక్రమణం", "కుంభ సంక్రాంతి"},
    {"sankramanam", "రథ సప్తమి", "మీన సంక్రమణం"},
    {"karthe", "శతభిష కార్తె ప్రారంభం", "శతభిష కార్తె"},
    {"karthe", "వైకుంఠ ఏకాదశి", "భరణి కార్తె ప్రారంభం , రోహిణి కార్తె ప్రారంభం"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EachRule, BrokenList, ::testing::ValuesIn(kBreakages));

TEST(FestivalListFixture, EveryRuleHasABrokenList) {
    std::set<std::string> broken;
    for (const Breakage& b : kBreakages) broken.insert(b.rule);
    broken.insert("festival-days");   // MarkersAskForLinesTheListLacks
    broken.insert("festival-field");  // festival_field_check_test.cpp
    for (const auto& rule : almanac::check::festivalListRules())
        EXPECT_TRUE(broken.count(std::string(rule.name))) << rule.name << " has no broken fixture";
}

TEST(FestivalListFixture, MarkersAskForLinesTheListLacks) {
    auto month = fixtureMonth();
    month.festivalDays = {2, 26};
    const FestivalFindings findings = checkFestivalList(month, fixtureList());
    ASSERT_EQ(findings.size(), 1u) << describe(findings);
    EXPECT_EQ(findings[0].rule, "festival-days");
    EXPECT_EQ(findings[0].day, 2);

    month = fixtureMonth();
    month.newMoonDays = {27};  // the 27th names only "చొల్లంగి అమావాస్య"
    EXPECT_EQ(rulesOf(checkFestivalList(month, fixtureList())), std::set<std::string>{"moon-days"});
}

}  // namespace
