#pragma once
// One month's forecast text for a sign, composed from the houses of the
// month's transits alone: the same sky always reads the same.
#include <optional>
#include <string>
#include <vector>

#include "almanac/forecast/gochara_rules.h"
#include "almanac/forecast/phrase_bank.h"

namespace almanac::forecast {

struct ChosenPhrase {
    Phrase phrase;
    std::optional<Area> area;  // the matter it speaks on, if any
};

struct MonthComposition {
    MonthJudgement judgement;
    Tone tone;
    std::vector<ChosenPhrase> phrases;  // in reading order
    std::string text;                   // the phrases joined by blanks
};

MonthComposition composeMonth(const TransitHouses& houses);

// Code points and blank-separated words of a text (a lone "-" is no word).
int codePointCount(const std::string& text);
int wordCount(const std::string& text);

}  // namespace almanac::forecast
