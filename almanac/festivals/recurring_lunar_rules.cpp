// The monthly observances, kept in every lunar month.
#include "almanac/festivals/tithi_rules.h"

namespace almanac {

const std::vector<TithiRule>& recurringLunarRules() {
    using enum Prevails;
    constexpr auto kVrata = ObservanceKind::LunarVrata;
    static const std::vector<TithiRule> rules = {
        {"చంద్రోదయం", kEveryMonth, bright(2), AtSunset, kVrata},  // the first evening the young moon is seen
        {"చతుర్థి వ్రతం", kEveryMonth, bright(4), AtMidday, kVrata},
        {"స్కంద షష్టి", kEveryMonth, bright(6), AtSunset, kVrata},
        {"దుర్గాష్టమి వ్రతం", kEveryMonth, bright(8), AtSunrise, kVrata},
        {"ప్రదోష వ్రతం", kEveryMonth, bright(13), AtPradosha, kVrata},
        {"పౌర్ణమి వ్రతం", kEveryMonth, kFullMoonTithi, AtMoonrise, kVrata},
        {"శ్రీ సత్యనారాయణ పూజ", kEveryMonth, kFullMoonTithi, AtPradosha, kVrata},
        {"సంకటహర చతుర్థి", kEveryMonth, dark(4), AtMoonrise, kVrata},
        {"ప్రదోష వ్రతం", kEveryMonth, dark(13), AtPradosha, kVrata},
        {"మాస శివరాత్రి", kEveryMonth, dark(14), AtMidnight, kVrata},
    };
    return rules;
}

}  // namespace almanac
