#include "almanac/astro/ephemeris.h"
#include "almanac/festivals/day_offset.h"
#include "almanac/festivals/observance_finders.h"
#include "almanac/festivals/samvatsara.h"
#include "almanac/festivals/state_list_days.h"

namespace almanac {

std::vector<Observance> tithiObservances(const std::vector<TithiRule>& rules, const LunarCalendar& lunar,
                                         const DayTimesTable& days) {
    const DayTimesOf dayTimes = [&days](CivilDate d) -> const DayTimes& { return days.at(d); };
    std::vector<Observance> found;
    for (const ElementSpan& span : lunar.tithis().spans()) {
        // The rules look one day either side of the tithi.
        if (!days.covers(previousDay(civilDateOf(span.start))) || !days.covers(nextDay(civilDateOf(span.end))))
            continue;
        const MasaName masa = lunar.monthAt(span.start).name;
        for (const TithiRule& rule : rules) {
            if (rule.tithi != span.index || !rule.month.matches(masa)) continue;
            const CivilDate day = stateListDayFor(
                rule.name, observedDay({span.start, span.end}, rule.when, rule.vriddhi, rule.kshaya, dayTimes));
            if (rule.sunSign && siderealSign(Body::Sun, days.at(day).sunrise) != *rule.sunSign) continue;
            const std::string name =
                rule.naming == Naming::WithYear ? withYearName(rule.name, day.year) : std::string(rule.name);
            found.push_back({daysAfter(day, rule.dayOffset), name, rule.kind});
        }
    }
    return found;
}

}  // namespace almanac
