#pragma once
// One month's forecast text for a sign, composed from the houses of the
// month's transits in its two halves and from what the sign's year has said
// before it: the same sky in the same place of the year always reads the same.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "almanac/forecast/gochara_rules.h"
#include "almanac/forecast/month_transits.h"
#include "almanac/forecast/phrase_bank.h"
#include "almanac/forecast/phrase_memory.h"

namespace almanac::forecast {

enum class Role { Opening, Cause, Item, SecondHalf, Remedy };

struct Sentence {
    Role role;
    std::vector<Phrase> parts;     // the bank's phrases it is made of, in order
    std::vector<Area> areas;       // the matters it speaks on
    std::vector<Outlook> outlooks;  // and what it says on each
    std::optional<Planet> planet;  // the planet it names as the cause
    std::string text;
};

struct MonthComposition {
    MonthJudgement judgement;            // the first half's
    MonthJudgement secondHalfJudgement;
    Tone tone;
    std::vector<Sentence> sentences;  // in reading order
    std::string text;                 // the sentences joined by blanks
};

// Composes one month and records its phrases in `memory`, which then holds
// the month as the one before the next.
MonthComposition composeMonth(const MonthHouses& houses, PhraseMemory& memory);
// A sign's twelve months, January first.
std::array<MonthComposition, 12> composeYear(const std::array<MonthHouses, 12>& months);

// The month's tone from how many matters its first half favours and harms.
Tone judgedTone(const MonthJudgement& judgement);

// Code points and blank-separated words of a text (a lone "-" is no word).
int codePointCount(const std::string& text);
int wordCount(const std::string& text);

}  // namespace almanac::forecast
