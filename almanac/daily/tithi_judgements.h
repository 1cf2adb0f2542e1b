#pragma once
// How a tithi is judged for beginning good work.

namespace almanac::daily {

enum class Judgement { Good, Ordinary, NotGood };

// Tithi index 0..29.
Judgement tithiJudgement(int tithi);
// "మంచిది", "సామాన్యము", "మంచిదికాదు".
const char* judgementText(Judgement judgement);

}  // namespace almanac::daily
