// Each rule of the forecast validator refuses a document broken in that one
// way: the committed documents with one fault put in.
#include "almanac/check/forecasts/forecast_rules.h"
#include "almanac/documents/covered_months.h"
#include "almanac/documents/text_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace almanac::check {
namespace {

std::string committed(const std::string& document) {
    return readTextFile(std::filesystem::path(DOCUMENT_ROOT) / "Rashifal" / (document + ".xml"));
}

std::string documentOf(std::string_view sign) { return committed(almanac::forecastName(sign)); }

std::set<ForecastRule> rulesBroken(std::string_view sign, const std::string& document) {
    std::set<ForecastRule> rules;
    for (const auto& f : checkForecast(sign, document)) rules.insert(f.rule);
    return rules;
}

// The rules of the form alone, without those on what the text says.
std::set<ForecastRule> formRulesBroken(std::string_view sign, const std::string& document) {
    std::set<ForecastRule> rules = rulesBroken(sign, document);
    for (ForecastRule r : {ForecastRule::TopicTwice, ForecastRule::OppositeVerdicts, ForecastRule::OpeningVerdict,
                           ForecastRule::RepeatedSentence})
        rules.erase(r);
    return rules;
}

std::string findingsText(std::string_view sign, const std::string& document) {
    std::string text;
    for (const auto& f : checkForecast(sign, document)) text += describe(f) + "\n";
    return text;
}

TEST(ForecastValidator, TheBaseDocumentsAreSound) {
    for (const char* sign : {"mesh", "vrishabha", "mithun", "vrichika", "meena"}) {
        const std::string document = documentOf(sign);
        ASSERT_FALSE(document.empty()) << sign << ": the committed document is missing";
        EXPECT_EQ(findingsText(sign, document), "") << sign;
    }
}

TEST(ForecastValidator, RefusesEachFaultInTheStoredDocument) {
    struct Case {
        const char* fault;
        const char* sign;
        std::string from;
        std::string to;
        ForecastRule rule;
    };
    const Case cases[] = {
        {"an XML declaration", "mesh", "<level", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<level",
         ForecastRule::Container},
        {"another y", "mesh", "y=\"100\"", "y=\"101\"", ForecastRule::Container},
        {"a third root attribute", "mesh", "y=\"100\">", "y=\"100\" z=\"1\">", ForecastRule::Container},
        {"a second record", "mesh", "</level>", "<record></record>\n</level>", ForecastRule::Container},
        {"an attribute on the record", "mesh", "<record>", "<record id=\"1\">", ForecastRule::Container},
        {"a line break as one empty tag", "mesh", "<br></br>", "<br/>", ForecastRule::Markup},
        {"a blank inside a line break", "mesh", "<br></br>", "<br> </br>", ForecastRule::Markup},
        {"a character reference", "mesh", "(చూ", "(&#3098;ూ", ForecastRule::Markup},
        {"an entity", "mesh", "2025 జనవరి", "2025&#32;జనవరి", ForecastRule::Markup},
        {"a class on a pada line", "mesh", "<span style=\"font-size:16;\">",
         "<span style=\"font-size:16;\" class=\"pada\">", ForecastRule::Markup},
        {"another font size", "mesh", "font-size:20;", "font-size:22;", ForecastRule::Markup},
        {"a comment", "mesh", "</b></span>", "</b><!-- title --></span>", ForecastRule::Markup},
        {"another element", "mesh", "2025 జనవరి - ", "<i>2025</i> జనవరి - ", ForecastRule::Markup},
        {"a line break after a heading", "mesh", "<br></br><br></br>2025 జనవరి", "<br></br>2025 జనవరి<br></br>",
         ForecastRule::Order},
        {"a line break after December", "mesh", "\n  </record>", "<br></br>\n  </record>", ForecastRule::Order},
        {"a given title respelt", "meena", "2025 - మీన రాశి ఫలితములు", "2025 - మీనరాశి ఫలితములు", ForecastRule::Title},
        {"a title without the word for sign", "vrishabha", "2025 - వృషభ రాశి ఫలితములు", "2025 - వృషభ ఫలితములు",
         ForecastRule::Title},
        {"a title in Latin letters", "vrishabha", "2025 - వృషభ రాశి", "2025 - Vrishabha రాశి", ForecastRule::Title},
        {"a given line's separators evened out", "mesh", "లీ, లూ,లే, లో", "లీ, లూ, లే, లో",
         ForecastRule::PadaLineText},
        {"mithun's odd pada word corrected", "mithun", "పా||", "పాదములు", ForecastRule::PadaLineText},
        {"meena's odd pada word corrected", "meena", "4వ పాదం", "4వ పాదము", ForecastRule::PadaLineText},
        {"a pada of the next sign", "vrishabha", "మృగశిర 1, 2 పాదములు (వే, వో)",
         "మృగశిర 1, 2, 3 పాదములు (వే, వో, కా)", ForecastRule::PadaDivision},
        {"a pada of the sign before", "vrishabha", "కృత్తిక 2, 3, 4 పాదములు (ఈ, ఊ, ఏ)",
         "కృత్తిక 1, 2, 3, 4 పాదములు (ఆ, ఈ, ఊ, ఏ)", ForecastRule::PadaDivision},
        {"a misspelt nakshatra", "vrishabha", "రోహిణి", "రోహిని", ForecastRule::PadaDivision},
        {"a syllable short", "vrishabha", "(వే, వో)", "(వే)", ForecastRule::PadaDivision},
        {"a single pada without its ordinal", "vrichika", "విశాఖ 4వ పాదము", "విశాఖ 4 పాదము",
         ForecastRule::PadaDivision},
        {"a single pada with the plural", "vrichika", "విశాఖ 4వ పాదము", "విశాఖ 4వ పాదములు",
         ForecastRule::PadaDivision},
        {"a given line's padas changed", "mesh", "కృత్తిక 1వ పాదము (ఆ)", "కృత్తిక 2వ పాదము (ఈ)",
         ForecastRule::PadaDivision},
        {"the day panel's April", "mesh", "ఏప్రియల్\u200C", "ఏప్రిల్\u200C", ForecastRule::Heading},
        {"the day panel's August", "mesh", "ఆగష్టు", "ఆగస్టు", ForecastRule::Heading},
        {"the day panel's October", "mesh", "అక్టోబర్\u200C - ", "అక్టోబరు - ", ForecastRule::Heading},
        {"June without its non-joiner", "mesh", "జూన్\u200C - ", "జూన్ - ", ForecastRule::Heading},
        {"July normalised", "mesh", "జూల\u0C46\u0C56", "జూల\u0C48", ForecastRule::Heading},
        {"meena's colon replaced", "meena", "2025 మార్చి : ", "2025 మార్చి - ", ForecastRule::Heading},
        {"a colon outside meena", "mesh", "2025 మే - ", "2025 మే : ", ForecastRule::Heading},
        {"another year", "mesh", "2025 మే - ", "2024 మే - ", ForecastRule::Heading},
    };
    for (const auto& c : cases) {
        std::string document = documentOf(c.sign);
        const auto at = document.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.fault << ": the base document has no \"" << c.from << "\"";
        document.replace(at, c.from.size(), c.to);
        EXPECT_TRUE(rulesBroken(c.sign, document).count(c.rule))
            << c.fault << " went unreported; findings:\n" << findingsText(c.sign, document);
    }
}

TEST(ForecastValidator, RefusesAnUnknownSign) {
    EXPECT_TRUE(rulesBroken("leo", documentOf("simha")).count(ForecastRule::Container));
    EXPECT_TRUE(rulesBroken("simha", documentOf("kanya")).count(ForecastRule::Title));
}

// `words` copies of `word` in `sentences` sentences of near-equal length.
std::string wordsInSentences(std::string_view word, int words, int sentences) {
    std::string text;
    for (int s = 0; s < sentences; ++s) {
        const int inThis = words / sentences + (s < words % sentences ? 1 : 0);
        for (int w = 0; w < inThis; ++w) {
            if (w > 0 || s > 0) text += ' ';
            text += word;
        }
        text += ".";
    }
    return text;
}

// The document of `sign` with its January text replaced.
std::string withJanuaryText(std::string_view sign, const std::string& text) {
    std::string document = documentOf(sign);
    const std::string heading = "2025 జనవరి - ";
    const auto start = document.find(heading);
    if (start == std::string::npos) return document;
    const auto textStart = start + heading.size();
    document.replace(textStart, document.find_first_of("<\n", textStart) - textStart, text);
    return document;
}

constexpr std::string_view kFourLetters = "మంచి";         // 4 code points
constexpr std::string_view kNineLetters = "అనుకూలంగా";  // 9 code points
const std::string kSoundText =
    "ఈ నెల మీకు అనుకూలంగా ఉంటుంది. ఉద్యోగంలో గుర్తింపు లభిస్తుంది. ఆదాయం పెరుగుతుంది. "
    "కుటుంబంలో సంతోషం నెలకొంటుంది. ఆరోగ్యం బాగుంటుంది. ప్రయాణాలు కలిసివస్తాయి.";

TEST(ForecastValidator, JudgesTheTextOfAMonth) {
    struct Case {
        const char* what;
        std::string text;
        std::set<ForecastRule> broken;
    };
    const std::set<ForecastRule> none, bounds = {ForecastRule::ParagraphBounds},
                                       characters = {ForecastRule::Characters},
                                       zwnj = {ForecastRule::ZeroWidthNonJoiner};
    const Case cases[] = {
        {"a sound text", kSoundText, none},
        {"130 characters", wordsInSentences(kFourLetters, 25, 6), none},
        {"129 characters", wordsInSentences(kFourLetters, 25, 5), bounds},
        {"131 characters", wordsInSentences(kFourLetters, 26, 2), none},
        {"330 characters", wordsInSentences(kNineLetters, 32, 11), none},
        {"331 characters", wordsInSentences(kNineLetters, 33, 2), bounds},
        {"35 words", wordsInSentences(kFourLetters, 35, 2), none},
        {"36 words", wordsInSentences(kFourLetters, 36, 2), bounds},
        {"14 words", wordsInSentences(kNineLetters, 14, 2), none},
        {"13 words", wordsInSentences(kNineLetters, 13, 2), bounds},
        {"12 sentences", wordsInSentences(kFourLetters, 26, 12), none},
        {"13 sentences", wordsInSentences(kFourLetters, 26, 13), bounds},
        {"one sentence", wordsInSentences(kFourLetters, 27, 1), bounds},
        {"no closing full stop", kSoundText.substr(0, kSoundText.size() - 1), bounds},
        {"an empty sentence", kSoundText + " .", bounds},
        {"a dash between two words", "ఆదాయం - వ్యయం సమానం. " + kSoundText, none},
        {"a dash glued to a word", "ఆదాయం-వ్యయం సమానం. " + kSoundText, characters},
        {"a digit", "ఆదాయం 2 రెట్లు పెరుగుతుంది. " + kSoundText, characters},
        {"Latin letters", kSoundText + " ok.", characters},
        {"an exclamation mark", "శుభం! " + kSoundText, characters},
        {"a final virama with its non-joiner", "ఆఫీస్\u200C పనులు పెరుగుతాయి. " + kSoundText, none},
        {"a final virama without it", "ఆఫీస్ పనులు పెరుగుతాయి. " + kSoundText, zwnj},
        {"a virama before a full stop", "పనులు ఆఫీస్. " + kSoundText, zwnj},
        {"a non-joiner after a vowel sign", "ఆదాయం పెరుగుతుంది\u200C. " + kSoundText, zwnj},
    };
    for (const auto& c : cases) {
        const std::string document = withJanuaryText("mesh", c.text);
        EXPECT_EQ(formRulesBroken("mesh", document), c.broken) << c.what << ":\n" << findingsText("mesh", document);
    }
}

// Month texts as a reader finds fault with them; the first four stood in
// earlier documents.
TEST(ForecastValidator, ReadsTheMonthAsItsReaderWould) {
    struct Case {
        const char* what;
        std::string text;
        std::set<ForecastRule> broken;
    };
    const std::set<ForecastRule> none;
    const Case cases[] = {
        {"all good, then the seven and a half years' toil",
         "ఈ నెల మీకు అన్నివిధాలా కలిసివస్తుంది. పంచమస్థానంలో గురు సంచారం అనుకూలం. ఏలినాటి శని నడుస్తోంది. "
         "పెట్టుబడులు లాభిస్తాయి. ఆరోగ్యం పట్ల శ్రద్ధ వహించండి. విద్యార్థులు చదువులో రాణిస్తారు. పుణ్యకార్యాలు "
         "చేస్తారు. ద్వితీయార్ధంలో శ్రమ, అలసట పెరుగుతాయి. శనివారం ఆంజనేయస్వామిని పూజించండి.",
         {ForecastRule::OpeningVerdict, ForecastRule::TopicTwice}},
        {"expenses twice",
         "ఈ నెల మిశ్రమ ఫలితాలు ఉంటాయి. జన్మరాశిలో గురు సంచారం ప్రతికూలం. ఉద్యోగంలో పదోన్నతికి అవకాశం ఉంది. "
         "వ్యాపారంలో లాభాలు పెరుగుతాయి. ఆదాయానికి మించి ఖర్చులు ఉంటాయి. అనవసర ప్రయాణాలు చేయవలసి వస్తుంది. "
         "వాహనయోగం ఉంది. ద్వితీయార్ధంలో ఖర్చులు పెరుగుతాయి. గురువారం దక్షిణామూర్తిని పూజించండి.",
         {ForecastRule::TopicTwice}},
        {"fatigue twice",
         "ఈ నెల ఆచితూచి అడుగు వేయండి. చతుర్థస్థానంలో గురు సంచారం ప్రతికూలం. ఏలినాటి శని నడుస్తోంది. పనులలో శ్రమ "
         "పెరుగుతుంది. బంధువులతో విభేదాలు తలెత్తుతాయి. అలసట, నీరసం బాధిస్తాయి. అనవసర ప్రయాణాలు చేయవలసి వస్తుంది. "
         "ద్వితీయార్ధంలో శ్రమ, అలసట పెరుగుతాయి. శనివారం ఆంజనేయస్వామిని పూజించండి.",
         {ForecastRule::TopicTwice}},
        {"a gain of money twice",
         "ఈ నెల మీకు అన్నివిధాలా కలిసివస్తుంది. ధనస్థానంలో గురు సంచారం అనుకూలం. ఉద్యోగంలో పదోన్నతికి అవకాశం ఉంది. "
         "ధనలాభం కలుగుతుంది. కుటుంబంలో సంతోషం నెలకొంటుంది. వాహనయోగం ఉంది. విద్యార్థులకు అనుకూల సమయం. "
         "ద్వితీయార్ధంలో ధనలాభం, గౌరవం లభిస్తాయి. దుర్గాదేవిని ఆరాధించండి.",
         {ForecastRule::TopicTwice}},
        {"income and overspending side by side",
         "ఈ నెల మిశ్రమ ఫలితాలు ఉంటాయి. ఆదాయం పెరుగుతుంది, ఖర్చులు అదుపు తప్పుతాయి. ఉద్యోగంలో గుర్తింపు "
         "లభిస్తుంది. ఆరోగ్యం విషయంలో జాగ్రత్త అవసరం. గణపతిని పూజించండి.",
         {ForecastRule::OppositeVerdicts}},
        {"income and overspending joined",
         "ఈ నెల మిశ్రమ ఫలితాలు ఉంటాయి. ఆదాయం పెరుగుతుంది, కానీ ఖర్చులు అదుపు తప్పుతాయి. ఉద్యోగంలో గుర్తింపు "
         "లభిస్తుంది. ఆరోగ్యం విషయంలో జాగ్రత్త అవసరం. గణపతిని పూజించండి.",
         none},
        {"a good opening over a bad month",
         "ఈ నెల మీకు అనుకూలంగా ఉంటుంది. ఉద్యోగంలో పనిభారం పెరుగుతుంది. ఖర్చులు అదుపు తప్పుతాయి. "
         "ఆరోగ్యం విషయంలో జాగ్రత్త అవసరం. విద్యార్థులకు అనుకూల సమయం. గణపతిని పూజించండి.",
         {ForecastRule::OpeningVerdict}},
        {"a warning over a good month",
         "ఈ నెల కొంత జాగ్రత్తగా ఉండండి. ఉద్యోగంలో గుర్తింపు లభిస్తుంది. ఆదాయం పెరుగుతుంది. "
         "ఆరోగ్యం విషయంలో జాగ్రత్త అవసరం. విద్యార్థులకు అనుకూల సమయం. గణపతిని పూజించండి.",
         {ForecastRule::OpeningVerdict}},
        {"a mixed opening over a good month",
         "ఈ నెల మిశ్రమ ఫలితాలు ఉంటాయి. ఉద్యోగంలో గుర్తింపు లభిస్తుంది. ఆదాయం పెరుగుతుంది. "
         "కుటుంబంలో సంతోషం నెలకొంటుంది. విద్యార్థులకు అనుకూల సమయం. గణపతిని పూజించండి.",
         {ForecastRule::OpeningVerdict}},
        {"an opening that says nothing of the month",
         "గణపతిని పూజించండి. ఉద్యోగంలో గుర్తింపు లభిస్తుంది. ఆదాయం పెరుగుతుంది. కుటుంబంలో సంతోషం నెలకొంటుంది. "
         "విద్యార్థులకు అనుకూల సమయం. ప్రయాణాలు కలిసివస్తాయి.",
         {ForecastRule::OpeningVerdict}},
        {"house names are no matters",
         "ఈ నెల మీకు అనుకూలంగా ఉంటుంది. గురుడు ధనస్థానంలో సంచరించడం వల్ల ఆదాయం పెరుగుతుంది. శని లాభస్థానంలో "
         "సంచరించడం వల్ల ఉద్యోగంలో గుర్తింపు లభిస్తుంది. కుటుంబంలో సంతోషం నెలకొంటుంది. గణపతిని పూజించండి.",
         none},
        {"a sound text", kSoundText, none},
    };
    for (const auto& c : cases) {
        const std::string document = withJanuaryText("mesh", c.text);
        auto broken = rulesBroken("mesh", document);
        broken.erase(ForecastRule::RepeatedSentence);  // February may open as the text does
        EXPECT_EQ(broken, c.broken) << c.what << ":\n" << findingsText("mesh", document);
    }
}

TEST(ForecastValidator, RefusesASentenceThatStandsAgainInTheNextMonth) {
    const std::string base = documentOf("kumba");
    const auto march = base.find("2025 మార్చి - ");
    ASSERT_NE(march, std::string::npos);
    const auto textStart = march + std::string("2025 మార్చి - ").size();
    const auto firstStop = base.find(". ", textStart);
    const std::string marchOpening = base.substr(textStart, firstStop - textStart);
    // April opens as March did.
    std::string document = base;
    const auto april = document.find("2025 ఏప్రియల్\u200C - ") + std::string("2025 ఏప్రియల్\u200C - ").size();
    document.replace(april, document.find(". ", april) - april, marchOpening);
    std::set<ForecastRule> broken = rulesBroken("kumba", document);
    EXPECT_TRUE(broken.count(ForecastRule::RepeatedSentence)) << findingsText("kumba", document);
    // The same sentence two months apart is no fault.
    document = base;
    const auto may = document.find("2025 మే - ") + std::string("2025 మే - ").size();
    document.replace(may, document.find(". ", may) - may, marchOpening);
    EXPECT_FALSE(rulesBroken("kumba", document).count(ForecastRule::RepeatedSentence))
        << findingsText("kumba", document);
}

}  // namespace
}  // namespace almanac::check
