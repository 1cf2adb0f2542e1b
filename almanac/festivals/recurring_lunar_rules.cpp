// The monthly observances, kept in every lunar month. Each holds its part of
// the day (DS for the vratas; the moon's own for the moonrise ones); in
// vriddhi the first day, in kshaya the day the tithi begins.
#include "almanac/festivals/tithi_rules.h"

namespace almanac {

const std::vector<TithiRule>& recurringLunarRules() {
    using enum Prevails;
    constexpr auto kVrata = ObservanceKind::LunarVrata;
    constexpr Tie First = Tie::Earlier;
    constexpr Lost Begins = Lost::DayItBegins;
    static const std::vector<TithiRule> rules = {
        {"చంద్రోదయం", kEveryMonth, bright(2), AtSunset, First, Begins, kVrata},  // the first evening the young moon is seen
        {"చతుర్థి వ్రతం", kEveryMonth, bright(4), AtMidday, First, Begins, kVrata},
        {"స్కంద షష్టి", kEveryMonth, bright(6), AtSunset, First, Begins, kVrata},
        {"దుర్గాష్టమి వ్రతం", kEveryMonth, bright(8), AtSunrise, First, Begins, kVrata},
        {"ప్రదోష వ్రతం", kEveryMonth, bright(13), AtPradosha, First, Begins, kVrata},
        {"పౌర్ణమి వ్రతం", kEveryMonth, kFullMoonTithi, AtMoonrise, First, Begins, kVrata},
        {"శ్రీ సత్యనారాయణ పూజ", kEveryMonth, kFullMoonTithi, AtPradosha, First, Begins, kVrata},
        {"సంకటహర చతుర్థి", kEveryMonth, dark(4), AtMoonrise, First, Begins, kVrata},
        {"ప్రదోష వ్రతం", kEveryMonth, dark(13), AtPradosha, First, Begins, kVrata},
        {"మాస శివరాత్రి", kEveryMonth, dark(14), AtMidnight, First, Begins, kVrata},
    };
    return rules;
}

}  // namespace almanac
