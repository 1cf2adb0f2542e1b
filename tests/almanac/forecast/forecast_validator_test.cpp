// Each rule of the forecast validator refuses a document broken in that one
// way: the committed documents with one fault put in.
#include "almanac/check/forecasts/forecast_rules.h"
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

std::string documentOf(std::string_view sign) {
    std::string name(sign);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return committed(name + "_2025");
}

std::set<ForecastRule> rulesBroken(std::string_view sign, const std::string& document) {
    std::set<ForecastRule> rules;
    for (const auto& f : checkForecast(sign, document)) rules.insert(f.rule);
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
    const std::string base = documentOf("mesh");
    const std::string heading = "2025 జనవరి - ";
    const auto start = base.find(heading);
    ASSERT_NE(start, std::string::npos);
    const auto textStart = start + heading.size();
    const auto textEnd = base.find_first_of("<\n", textStart);
    for (const auto& c : cases) {
        std::string document = base;
        document.replace(textStart, textEnd - textStart, c.text);
        EXPECT_EQ(rulesBroken("mesh", document), c.broken) << c.what << ":\n" << findingsText("mesh", document);
    }
}

}  // namespace
}  // namespace almanac::check
