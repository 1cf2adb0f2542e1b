#pragma once
// What the forecast checks report: one finding per broken rule and place.
#include <string>
#include <vector>

namespace almanac::check {

enum class ForecastRule {
    Container,           // root, attributes, one record, no declaration
    Markup,              // the record's elements, attributes, line breaks, entities
    Order,               // title, three pada lines, twelve months
    Title,
    PadaLineText,        // the lines the almanac gives, exactly
    PadaDivision,        // nine consecutive padas per sign, written in the line form
    Heading,             // year, month name, separator
    ParagraphBounds,     // characters, words and sentences of a month's text
    Characters,          // letters and signs a text may use
    ZeroWidthNonJoiner,  // after every word-final virama, and only there
    TopicTwice,          // one matter in two sentences of a month
    OppositeVerdicts,    // one matter praised and warned of with no joining word
    OpeningVerdict,      // an opening the month's sentences do not bear out
    RepeatedSentence,    // a sentence of one month again in the next
};

struct ForecastFinding {
    ForecastRule rule;
    std::string text;
};
using ForecastFindings = std::vector<ForecastFinding>;

// "[Heading] ..." for messages.
std::string describe(const ForecastFinding& finding);

}  // namespace almanac::check
