// Every sentence the composer can reach is one well-formed Telugu sentence
// that a reader takes to say what it is filed under.
#include "almanac/forecast/phrase_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "almanac/check/forecasts/paragraph_reading.h"
#include "almanac/check/forecasts/paragraph_rules.h"

namespace almanac::forecast {
namespace {

constexpr std::array<Outlook, 4> kOutlooks = {Outlook::Favourable, Outlook::Unfavourable, Outlook::Mixed,
                                              Outlook::Quiet};
constexpr std::array<Tone, 5> kTones = {Tone::Excellent, Tone::Good, Tone::Mixed, Tone::Guarded, Tone::Hard};

struct Filed {
    Phrase phrase;
    Area area;
    Outlook outlook;
};

// Each phrasing once, with the matter and outlook it is filed under.
std::vector<Filed> allAreaPhrases() {
    std::vector<Filed> all;
    std::set<std::string> seen;
    for (Area area : kAreas)
        for (Outlook outlook : kOutlooks)
            for (int house = 1; house <= 12; ++house)
                for (const auto& p : areaPhrases(area, outlook, house))
                    if (seen.insert(p.text + std::to_string(static_cast<int>(outlook))).second)
                        all.push_back({p, area, outlook});
    return all;
}

// The whole sentences the composer builds: bare, after a cause, after a
// second-half opening.
std::vector<std::string> reachableSentences() {
    std::vector<std::string> all;
    for (const auto& f : allAreaPhrases()) {
        all.push_back(f.phrase.text);
        for (Planet p : {Planet::Jupiter, Planet::Saturn, Planet::Rahu, Planet::Ketu})
            for (int house = 1; house <= 12; ++house)
                for (const auto& cause : causePhrases(p, house, f.outlook))
                    all.push_back(cause.text + " " + f.phrase.text);
        for (Planet p : kPlanets)
            for (const auto& lead : secondHalfOpenings(p, 1 + static_cast<int>(p)))
                all.push_back(lead.text + " " + f.phrase.text);
    }
    for (Tone t : kTones)
        for (const auto& p : openingPhrases(t)) all.push_back(p.text);
    all.push_back(remedyPhrases({false, Planet::Jupiter}).front().text);
    for (Planet p : kPlanets)
        for (const auto& r : remedyPhrases({true, p})) all.push_back(r.text);
    return all;
}

check::Verdict expectedVerdict(Outlook outlook) {
    switch (outlook) {
        case Outlook::Favourable: return check::Verdict::Favourable;
        case Outlook::Unfavourable: return check::Verdict::Adverse;
        case Outlook::Mixed: return check::Verdict::Both;
        case Outlook::Quiet: return check::Verdict::None;
    }
    return check::Verdict::None;
}

check::ReadSentence readOne(const std::string& text) {
    const auto read = check::readParagraph(text);
    EXPECT_EQ(read.size(), 1u) << text;
    return read.empty() ? check::ReadSentence{} : read.front();
}

TEST(PhraseBank, EverySentencePassesTheForecastTextRules) {
    // Inside a paragraph long enough on its own, a sentence can break only the character rules.
    const std::string filler =
        " ఈ నెల మీకు అనుకూలంగా ఉంటుంది. ఉద్యోగంలో గుర్తింపు లభిస్తుంది. ఆదాయం పెరుగుతుంది. "
        "కుటుంబంలో సంతోషం నెలకొంటుంది. ఆరోగ్యం బాగుంటుంది.";
    for (const std::string& text : reachableSentences()) {
        EXPECT_TRUE(text.ends_with(".")) << text;
        EXPECT_EQ(text.find('.'), text.size() - 1) << text << ": one sentence only";
        check::ForecastFindings findings;
        check::checkMonthParagraph(0, 1, "2025 జనవరి - " + text + filler, findings);
        for (const auto& f : findings) ADD_FAILURE() << text << ": " << check::describe(f);
    }
}

TEST(PhraseBank, AReaderTakesEachSayingForItsTopicAndOutlook) {
    for (const auto& f : allAreaPhrases()) {
        const auto read = readOne(f.phrase.text);
        ASSERT_TRUE(f.phrase.topic) << f.phrase.key;
        EXPECT_EQ(read.topics, std::set<check::Topic>{static_cast<check::Topic>(*f.phrase.topic)})
            << f.phrase.text << " read as another topic than "
            << check::topicName(static_cast<check::Topic>(*f.phrase.topic));
        EXPECT_EQ(read.verdict, expectedVerdict(f.outlook)) << f.phrase.text;
        EXPECT_EQ(read.joined, f.outlook == Outlook::Mixed) << f.phrase.text;
        // A cause names a house; the reader takes the sentence the same way.
        for (const auto& cause : causePhrases(Planet::Jupiter, 11, f.outlook)) {
            const auto caused = readOne(cause.text + " " + f.phrase.text);
            EXPECT_EQ(caused.topics, read.topics) << cause.text << " " << f.phrase.text;
            EXPECT_EQ(caused.verdict, read.verdict) << cause.text << " " << f.phrase.text;
        }
    }
}

TEST(PhraseBank, OpeningsSayTheToneAndRemediesNoMatter) {
    const std::map<Tone, check::Verdict> verdicts = {{Tone::Excellent, check::Verdict::Favourable},
                                                     {Tone::Good, check::Verdict::Favourable},
                                                     {Tone::Mixed, check::Verdict::Both},
                                                     {Tone::Guarded, check::Verdict::Adverse},
                                                     {Tone::Hard, check::Verdict::Adverse}};
    for (Tone t : kTones)
        for (const auto& p : openingPhrases(t)) {
            const auto read = readOne(p.text);
            EXPECT_EQ(read.verdict, verdicts.at(t)) << p.text;
            EXPECT_EQ(read.allGood, t == Tone::Excellent) << p.text;
            EXPECT_TRUE(read.topics.empty()) << p.text;
        }
    std::vector<Phrase> remedies = remedyPhrases({false, Planet::Jupiter});
    for (Planet p : kPlanets)
        for (const auto& r : remedyPhrases({true, p})) remedies.push_back(r);
    for (const auto& r : remedies) {
        const auto read = readOne(r.text);
        EXPECT_TRUE(read.topics.empty()) << r.text;
        EXPECT_EQ(read.verdict, check::Verdict::None) << r.text;
    }
}

TEST(PhraseBank, SayingsAreFiledUnderTheirMatterWithPhrasingsToSpare) {
    const std::map<Area, std::string> prefixes = {
        {Area::Work, "work."},         {Area::Trade, "trade."},         {Area::Money, "money."},
        {Area::Family, "family."},     {Area::Health, "health."},       {Area::Travel, "travel."},
        {Area::Property, "property."}, {Area::Officials, "officials."}, {Area::Studies, "studies."},
        {Area::Worship, "worship."}};
    std::map<std::string, std::set<Outlook>> outlooksOfKey;
    std::map<std::string, std::string> keyOfText;
    for (const auto& f : allAreaPhrases()) {
        EXPECT_TRUE(f.phrase.key.starts_with(prefixes.at(f.area))) << f.phrase.key;
        outlooksOfKey[f.phrase.key].insert(f.outlook);
        const auto [it, fresh] = keyOfText.emplace(f.phrase.text, f.phrase.key);
        EXPECT_TRUE(fresh || it->second == f.phrase.key) << f.phrase.text << " is filed under two keys";
    }
    for (const auto& [key, outlooks] : outlooksOfKey) EXPECT_EQ(outlooks.size(), 1u) << key;
    // Two common phrasings at least, so that a month can always avoid its predecessor's.
    for (Area area : kAreas)
        for (Outlook outlook : kOutlooks)
            for (int house = 1; house <= 12; ++house) {
                int common = 0;
                for (const auto& p : areaPhrases(area, outlook, house)) common += !p.rare;
                EXPECT_GE(common, 2) << prefixes.at(area) << " house " << house;
            }
    for (Tone t : kTones) EXPECT_GE(openingPhrases(t).size(), 2u);
    for (Planet p : kPlanets) EXPECT_GE(remedyPhrases({true, p}).size(), 2u);
}

TEST(PhraseBank, TheLeadingHouseChoosesTheSaying) {
    struct Case {
        Area area;
        Outlook outlook;
        int house;
        const char* key;
    };
    const Case cases[] = {
        {Area::Money, Outlook::Favourable, 11, "money.income"},
        {Area::Money, Outlook::Favourable, 6, "money.debtsCleared"},
        {Area::Money, Outlook::Favourable, 3, "money.good"},  // no saying of its own for the 3rd
        {Area::Money, Outlook::Unfavourable, 12, "money.expenses"},
        {Area::Family, Outlook::Favourable, 7, "family.marriage"},
        {Area::Family, Outlook::Unfavourable, 7, "family.spouse"},
        {Area::Officials, Outlook::Favourable, 10, "officials.politics"},
        {Area::Officials, Outlook::Unfavourable, 8, "officials.courtDelay"},
        {Area::Property, Outlook::Unfavourable, 8, "property.vehicleCare"},
        {Area::Health, Outlook::Mixed, 8, "health.mixed"},
    };
    for (const auto& c : cases) EXPECT_EQ(areaPhrases(c.area, c.outlook, c.house).front().key, c.key);
}

TEST(PhraseBank, CausesNameThePlanetsHouseOrSaturnsPhase) {
    struct Case {
        Planet planet;
        int house;
        const char* named;
    };
    const Case cases[] = {
        {Planet::Jupiter, 9, "గురుడు భాగ్యస్థానంలో సంచరించడం వల్ల"},
        {Planet::Saturn, 1, "జన్మశని ప్రభావంతో"},
        {Planet::Saturn, 12, "ఏలినాటి శని ప్రభావంతో"},
        {Planet::Saturn, 2, "ఏలినాటి శని ప్రభావంతో"},
        {Planet::Saturn, 4, "అర్ధాష్టమ శని ప్రభావంతో"},
        {Planet::Saturn, 8, "అష్టమ శని ప్రభావంతో"},
        {Planet::Rahu, 12, "రాహువు వ్యయస్థానంలో ఉండటం వల్ల"},
        {Planet::Ketu, 6, "షష్ఠస్థానంలో కేతు సంచారం వల్ల"},
    };
    for (const auto& c : cases) {
        std::set<std::string> texts;
        for (const auto& p : causePhrases(c.planet, c.house, Outlook::Unfavourable)) texts.insert(p.text);
        EXPECT_TRUE(texts.count(c.named)) << c.named;
    }
    for (const auto& p : causePhrases(Planet::Saturn, 7, Outlook::Unfavourable))
        EXPECT_EQ(p.text.find("ఏలినాటి"), std::string::npos) << "Saturn in the 7th is no phase";
}

}  // namespace
}  // namespace almanac::forecast
