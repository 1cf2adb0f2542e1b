#include <map>

#include "almanac/festivals/observance_finders.h"

namespace almanac {

std::vector<Observance> weekdayObservances(const std::vector<WeekdayRule>& rules, const LunarCalendar& lunar,
                                           const DayTimesTable& days) {
    // The months at the table's two edges may be cut: their last weekday may
    // lie outside it.
    const int firstMonth = lunar.tithiAt(days.at(days.first()).sunrise).monthNumber;
    const int lastMonth = lunar.tithiAt(days.at(days.last()).sunrise).monthNumber;
    std::vector<Observance> found;
    for (const WeekdayRule& rule : rules) {
        // The matching days of each lunar month, in date order.
        std::map<int, std::vector<CivilDate>> byMonth;
        for (CivilDate d = days.first(); d <= days.last(); d = nextDay(d)) {
            const TithiSpan& sunriseTithi = lunar.tithiAt(days.at(d).sunrise);
            if (weekday(d) != rule.weekday || !rule.month.matches(sunriseTithi.month)) continue;
            if (rule.beforeFullMoon && sunriseTithi.tithi >= kFullMoonTithi) continue;
            byMonth[sunriseTithi.monthNumber].push_back(d);
        }
        for (const auto& [month, dates] : byMonth) {
            const bool whole = month != firstMonth && month != lastMonth;
            if (!whole && rule.which != WeekdayRule::Every) continue;
            switch (rule.which) {
                case WeekdayRule::Last:
                    found.push_back({dates.back(), std::string(rule.name), rule.kind});
                    break;
                case WeekdayRule::Every:
                    for (CivilDate d : dates) found.push_back({d, std::string(rule.name), rule.kind});
                    break;
            }
        }
    }
    return found;
}

}  // namespace almanac
