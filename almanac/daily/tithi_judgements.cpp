#include "almanac/daily/tithi_judgements.h"

namespace almanac::daily {
namespace {

using enum Judgement;

// By place in the fortnight, padyami first, then the full moon. The rikta
// tithis (chavithi, navami, chaturdashi) are shunned; the other paksha-chidra
// tithis (shashti, ashtami, dvadashi) are middling; the rest are good.
constexpr Judgement kByFortnightPlace[15] = {
    Good, Good, Good, NotGood, Good, Ordinary, Good, Ordinary,
    NotGood, Good, Good, Ordinary, Good, NotGood, Good,
};
// Amavasya is shunned as well.
constexpr Judgement kNewMoon = NotGood;

}  // namespace

Judgement tithiJudgement(int tithi) { return tithi == 29 ? kNewMoon : kByFortnightPlace[tithi % 15]; }

const char* judgementText(Judgement judgement) {
    switch (judgement) {
        case Good: return "మంచిది";
        case Ordinary: return "సామాన్యము";
        case NotGood: return "మంచిదికాదు";
    }
    return "";
}

}  // namespace almanac::daily
