#include "almanac/check/daily/daily_rules.h"

#include "almanac/check/daily/day_period_rules.h"
#include "almanac/check/daily/document_form_rules.h"
#include "almanac/check/daily/element_rules.h"
#include "almanac/check/daily/sign_rules.h"
#include "almanac/check/daily/value_form_rules.h"

namespace almanac::check {

const std::vector<DailyRule>& dailyRules() {
    static const std::vector<DailyRule> rules = [] {
        std::vector<DailyRule> all = {
            {"well-formed", checkWellFormed},
            {"document prolog", checkDocumentProlog},
            {"root element", checkRootElement},
            {"record children", checkRecordChildren},
            {"entity references", checkEntityReferences},
            {"record count", checkRecordCount},
            {"record elements", checkRecordElements},
            {"Date", checkDate},
            {"value characters", checkValueCharacters},
            {"names", checkNames},
        };
        for (const auto& notation : notationRules()) {
            all.push_back({std::string(fieldName(notation.field)) + " notation",
                           [notation](const DailySequence& s, FindingSink& out) {
                               for (const auto& day : s.days)
                                   if (auto problem = notation.problem(day); !problem.empty())
                                       out.add(day, "\"" + day[notation.field] + "\": " + problem);
                           }});
        }
        const std::vector<DailyRule> calendar = {
            {"Week", checkWeek},
            {"weekday slots", checkWeekdaySlots},
            {"Thidi sunrise mark", checkThidiSunriseMark},
            {"Nakshatram sunrise mark", checkNakshatramSunriseMark},
            {"Thidi sequence", checkThidiSequence},
            {"Nakshatram sequence", checkNakshatramSequence},
            {"Yogam sequence", checkYogamSequence},
            {"Karanam sequence", checkKaranamSequence},
            {"Karanam and Thidi", checkKaranamAgainstThidi},
            {"Paksham", checkPaksham},
            {"Masam", checkMasam},
            {"Masam and Sunsign", checkMasamAgainstSunsign},
            {"leap month", checkLeapMonth},
            {"Rutuvu and Kalam", checkRutuvuAndKalam},
            {"Sunsign", checkSunsign},
            {"Moonsign", checkMoonsign},
            {"Gulika", checkGulika},
            {"Sunrise range", checkSunriseRange},
            {"Sunset range", checkSunsetRange},
            {"Abhijith", checkAbhijith},
            {"Anandadiyoga", checkAnandadiyoga},
            {"Anandadiyoga runs", checkAnandadiyogaRuns},
            {"Varjyam", checkVarjyam},
            {"Amruthkalam", checkAmruthkalam},
            {"Moonrise days", checkMoonriseDays},
            {"Moonset days", checkMoonsetDays},
            {"Shubha", checkShubha},
        };
        all.insert(all.end(), calendar.begin(), calendar.end());
        return all;
    }();
    return rules;
}

std::vector<Finding> validateDailyTables(const DailySequence& sequence) {
    std::vector<Finding> findings;
    for (const auto& rule : dailyRules()) {
        FindingSink sink(rule.name, findings);
        rule.check(sequence, sink);
    }
    return findings;
}

std::string describe(const Finding& f) {
    return f.table + (f.day ? " day " + std::to_string(f.day) : std::string()) + " [" + f.rule + "] " + f.text;
}

}  // namespace almanac::check
