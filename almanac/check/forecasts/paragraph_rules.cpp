#include "almanac/check/forecasts/paragraph_rules.h"

#include "almanac/check/forecasts/forecast_reference.h"
#include "almanac/check/text/telugu_text.h"

namespace almanac::check {
namespace {

constexpr int kLeastCharacters = 130, kMostCharacters = 330;
constexpr int kLeastWords = 14, kMostWords = 35;
constexpr int kLeastSentences = 2, kMostSentences = 12;

bool allowedInText(char32_t c) {
    return isTeluguLetterOrSign(c) || c == U' ' || c == U'.' || c == U',' || c == U'-' || c == kZeroWidthNonJoiner;
}

// A hyphen stands only as " - " between two words.
bool dashBetweenWords(const std::u32string& t, std::size_t i) {
    return i >= 2 && i + 2 < t.size() && t[i - 1] == U' ' && t[i + 1] == U' ' && t[i - 2] != U' ' &&
           t[i - 2] != U'-' && t[i + 2] != U' ' && t[i + 2] != U'-';
}

int wordCount(const std::u32string& t) {
    int words = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] != U' ' && (i == 0 || t[i - 1] == U' ') && !(t[i] == U'-' && (i + 1 == t.size() || t[i + 1] == U' ')))
            ++words;
    return words;
}

// Sentences end with a full stop; nothing but a blank may stand between two.
std::optional<int> sentenceCount(const std::u32string& t) {
    if (t.empty() || t.back() != U'.') return std::nullopt;
    int sentences = 0;
    bool inSentence = false;
    for (char32_t c : t) {
        if (c == U'.') {
            if (!inSentence) return std::nullopt;
            ++sentences;
            inSentence = false;
        } else if (c != U' ') {
            inSentence = true;
        }
    }
    return sentences;
}

}  // namespace

void checkMonthParagraph(int sign, int month, const std::string& paragraph, ForecastFindings& out) {
    const std::string where = "month " + std::to_string(month);
    const std::string heading = monthHeading(sign, month);
    if (!std::string_view(paragraph).starts_with(heading)) {
        out.push_back({ForecastRule::Heading, where + ": \"" + paragraph.substr(0, 40) +
                                                  "...\" does not open with \"" + heading + "\""});
        return;
    }
    checkZeroWidthNonJoiners(where, paragraph, out);
    const auto text = decodeUtf8(std::string_view(paragraph).substr(heading.size()));
    if (!text) {
        out.push_back({ForecastRule::Characters, where + ": not well-formed UTF-8"});
        return;
    }
    for (std::size_t i = 0; i < text->size(); ++i) {
        const char32_t c = (*text)[i];
        if (!allowedInText(c) || (c == U'-' && !dashBetweenWords(*text, i))) {
            out.push_back({ForecastRule::Characters,
                           where + ": the character U+" + std::to_string(static_cast<unsigned>(c)) +
                               " (decimal) at " + std::to_string(i) + " has no place in a forecast text"});
            break;
        }
    }
    const int characters = static_cast<int>(text->size());
    const int words = wordCount(*text);
    const auto sentences = sentenceCount(*text);
    if (characters < kLeastCharacters || characters > kMostCharacters)
        out.push_back({ForecastRule::ParagraphBounds, where + ": " + std::to_string(characters) + " characters"});
    if (words < kLeastWords || words > kMostWords)
        out.push_back({ForecastRule::ParagraphBounds, where + ": " + std::to_string(words) + " words"});
    if (!sentences)
        out.push_back({ForecastRule::ParagraphBounds, where + ": not a run of sentences each ended by a full stop"});
    else if (*sentences < kLeastSentences || *sentences > kMostSentences)
        out.push_back({ForecastRule::ParagraphBounds, where + ": " + std::to_string(*sentences) + " sentences"});
}

void checkZeroWidthNonJoiners(std::string_view where, const std::string& text, ForecastFindings& out) {
    const auto points = decodeUtf8(text);
    if (!points) return;  // the characters rule reports it
    const std::u32string& t = *points;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool wordFinalVirama = t[i] == kTeluguVirama && (i + 1 == t.size() || !isTeluguLetterOrSign(t[i + 1]));
        if (wordFinalVirama && (i + 1 == t.size() || t[i + 1] != kZeroWidthNonJoiner)) {
            out.push_back({ForecastRule::ZeroWidthNonJoiner,
                           std::string(where) + ": a word-final virama at " + std::to_string(i) + " without U+200C"});
            return;
        }
        if (t[i] == kZeroWidthNonJoiner && (i == 0 || t[i - 1] != kTeluguVirama)) {
            out.push_back({ForecastRule::ZeroWidthNonJoiner,
                           std::string(where) + ": U+200C at " + std::to_string(i) + " after no virama"});
            return;
        }
    }
}

}  // namespace almanac::check
