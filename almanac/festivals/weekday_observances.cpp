#include <map>

#include "almanac/festivals/observance_finders.h"

namespace almanac {

std::vector<Observance> weekdayObservances(const std::vector<WeekdayRule>& rules, const LunarCalendar& lunar,
                                           const DayTimesTable& days) {
    // The months at the table's two edges may be cut: their last weekday may
    // lie outside it.
    const CivilDate firstMonth = lunar.monthOf(days.first()).firstDay;
    const CivilDate lastMonth = lunar.monthOf(days.last()).firstDay;
    std::vector<Observance> found;
    for (const WeekdayRule& rule : rules) {
        // The matching days of each lunar month (known by its first day), in date order.
        std::map<CivilDate, std::vector<CivilDate>> byMonth;
        for (CivilDate d = days.first(); d <= days.last(); d = nextDay(d)) {
            const LunarMonth& month = lunar.monthOf(d);
            if (weekday(d) != rule.weekday || !rule.month.matches(month.name)) continue;
            if (rule.beforeFullMoon && lunar.tithis().at(days.at(d).sunrise).index >= kFullMoonTithi) continue;
            byMonth[month.firstDay].push_back(d);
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
