#pragma once
// The finders that turn each table of rules into dated observances.
#include <vector>

#include "almanac/calendar/lunar_calendar.h"
#include "almanac/documents/covered_months.h"
#include "almanac/festivals/day_times.h"
#include "almanac/festivals/gregorian_days.h"
#include "almanac/festivals/observance.h"
#include "almanac/festivals/solar_rules.h"
#include "almanac/festivals/tithi_rules.h"
#include "almanac/festivals/weekday_rules.h"

namespace almanac {

// Each rule on the day that keeps each matching tithi of the calendar, where
// the days table covers the days around it.
std::vector<Observance> tithiObservances(const std::vector<TithiRule>& rules, const LunarCalendar& lunar,
                                         const DayTimesTable& days);

// Each rule on its weekday of every matching lunar month of the days table;
// a civil day belongs to the lunar month of its sunrise tithi.
std::vector<Observance> weekdayObservances(const std::vector<WeekdayRule>& rules, const LunarCalendar& lunar,
                                           const DayTimesTable& days);

// The sun's entries into signs and nakshatras within the days table: the
// sankramanam and karthe names on the civil day of each entry, and the
// sankranti festivals counted from the sankranti's day.
std::vector<Observance> sankramanamObservances(const DayTimesTable& days);
std::vector<Observance> kartheObservances(const DayTimesTable& days);
std::vector<Observance> sankrantiObservances(const std::vector<SankrantiRule>& rules, const DayTimesTable& days);

// The Gregorian days of the years first.year .. last.year, of the given kind
// (holidays, or the commemorations that fill short months).
std::vector<Observance> fixedDayObservances(int firstYear, int lastYear, ObservanceKind kind);
std::vector<Observance> easterObservances(int firstYear, int lastYear);
std::vector<Observance> islamicObservances();

// "అమావాస్య" and "పౌర్ణమి" on the new-moon and full-moon days of the month
// grid's marker table, which the lists follow.
std::vector<Observance> moonDayObservances(CoveredMonth month);

}  // namespace almanac
