#pragma once
// Rules about the form of each value: its characters, its notation, the
// lists its names come from, and the two free texts.
#include <vector>

#include "almanac/check/daily/findings.h"

namespace almanac::check {

void checkValueCharacters(const DailySequence& s, FindingSink& out);
void checkNames(const DailySequence& s, FindingSink& out);
void checkShubha(const DailySequence& s, FindingSink& out);

// One rule per element that has a notation of its own.
struct NotationRule {
    Field field;
    // The notation's problem with the day's value, or "" when it follows it.
    std::string (*problem)(const Day& day);
};
const std::vector<NotationRule>& notationRules();

}  // namespace almanac::check
