// Every sentence the composer can reach is one well-formed Telugu sentence,
// filed under the matter and outlook it speaks of.
#include "almanac/forecast/phrase_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "almanac/check/forecasts/paragraph_rules.h"

namespace almanac::forecast {
namespace {

std::vector<Phrase> reachablePhrases() {
    std::vector<Phrase> all;
    for (Area area : kAreas)
        for (Outlook outlook : {Outlook::Favourable, Outlook::Unfavourable, Outlook::Mixed, Outlook::Quiet})
            for (int house = 1; house <= 12; ++house)
                all.push_back(areaPhrase({area, outlook, 0, Planet::Jupiter, house}));
    for (Tone tone : {Tone::Excellent, Tone::Good, Tone::Mixed, Tone::Guarded, Tone::Hard})
        all.push_back(openingPhrase(tone));
    for (int house = 1; house <= 12; ++house) {
        all.push_back(jupiterPhrase(house));
        all.push_back(sunPhrase(house));
        if (Phrase saturn = saturnPhrase(house); !saturn.key.empty()) all.push_back(saturn);
    }
    all.push_back(remedyPhrase({false, Planet::Jupiter}));
    for (Planet p : kPlanets) all.push_back(remedyPhrase({true, p}));
    return all;
}

TEST(PhraseBank, EverySentencePassesTheForecastTextRules) {
    // Inside a paragraph long enough on its own, a sentence can break only the character rules.
    const std::string filler =
        " ఈ నెల మీకు అనుకూలంగా ఉంటుంది. ఉద్యోగంలో గుర్తింపు లభిస్తుంది. ఆదాయం పెరుగుతుంది. "
        "కుటుంబంలో సంతోషం నెలకొంటుంది. ఆరోగ్యం బాగుంటుంది.";
    for (const Phrase& p : reachablePhrases()) {
        EXPECT_TRUE(p.text.ends_with(".")) << p.key;
        EXPECT_EQ(p.text.find('.'), p.text.size() - 1) << p.key << ": one sentence only";
        check::ForecastFindings findings;
        check::checkMonthParagraph(0, 1, "2025 జనవరి - " + p.text + filler, findings);
        for (const auto& f : findings) ADD_FAILURE() << p.key << ": " << check::describe(f);
    }
}

TEST(PhraseBank, SentencesAreFiledUnderTheirMatterAndOutlook) {
    const std::map<Area, std::string> prefixes = {
        {Area::Work, "work."},         {Area::Trade, "trade."},     {Area::Money, "money."},
        {Area::Family, "family."},     {Area::Health, "health."},   {Area::Travel, "travel."},
        {Area::Property, "property."}, {Area::Officials, "officials."}, {Area::Studies, "studies."},
        {Area::Worship, "worship."}};
    std::map<std::string, std::set<Outlook>> outlooksOfKey;
    std::map<std::string, std::string> textOfKey;
    for (Area area : kAreas)
        for (Outlook outlook : {Outlook::Favourable, Outlook::Unfavourable, Outlook::Mixed, Outlook::Quiet})
            for (int house = 1; house <= 12; ++house) {
                const Phrase p = areaPhrase({area, outlook, 0, Planet::Saturn, house});
                EXPECT_TRUE(p.key.starts_with(prefixes.at(area))) << p.key;
                outlooksOfKey[p.key].insert(outlook);
                const auto [it, fresh] = textOfKey.emplace(p.key, p.text);
                EXPECT_TRUE(fresh || it->second == p.text) << p.key << " names two sentences";
            }
    // A sentence says one thing: no key serves two outlooks, and no two keys share a sentence.
    for (const auto& [key, outlooks] : outlooksOfKey) EXPECT_EQ(outlooks.size(), 1u) << key;
    std::set<std::string> texts;
    for (const auto& [key, text] : textOfKey) EXPECT_TRUE(texts.insert(text).second) << key;
}

TEST(PhraseBank, TheLeadingHouseChoosesTheSentence) {
    struct Case {
        Area area;
        Outlook outlook;
        int house;
        const char* key;
    };
    const Case cases[] = {
        {Area::Money, Outlook::Favourable, 11, "money.income"},
        {Area::Money, Outlook::Favourable, 6, "money.debtsCleared"},
        {Area::Money, Outlook::Favourable, 3, "money.good"},  // no sentence of its own for the 3rd
        {Area::Money, Outlook::Unfavourable, 12, "money.expenses"},
        {Area::Family, Outlook::Favourable, 7, "family.marriage"},
        {Area::Family, Outlook::Unfavourable, 7, "family.spouse"},
        {Area::Officials, Outlook::Favourable, 10, "officials.politics"},
        {Area::Officials, Outlook::Unfavourable, 8, "officials.courtDelay"},
        {Area::Property, Outlook::Unfavourable, 8, "property.vehicleCare"},
        {Area::Health, Outlook::Mixed, 8, "health.mixed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(areaPhrase({c.area, c.outlook, 0, Planet::Jupiter, c.house}).key, c.key);
}

TEST(PhraseBank, JupitersHouseIsNamedWithItsVerdict) {
    std::set<std::string> texts;
    for (int house = 1; house <= 12; ++house) {
        const Phrase p = jupiterPhrase(house);
        const bool good = house == 2 || house == 5 || house == 7 || house == 9 || house == 11;
        EXPECT_EQ(p.key, "jupiter." + std::to_string(house) + (good ? ".good" : ".bad"));
        EXPECT_TRUE(p.text.ends_with(good ? " అనుకూలం." : " ప్రతికూలం.")) << house;
        texts.insert(p.text);
    }
    EXPECT_EQ(texts.size(), 12u);
}

}  // namespace
}  // namespace almanac::forecast
