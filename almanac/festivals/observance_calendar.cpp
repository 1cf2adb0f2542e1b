#include "almanac/festivals/observance_calendar.h"

#include <algorithm>
#include <set>
#include <utility>

#include "almanac/festivals/observance_finders.h"

namespace almanac {
namespace {

// The rules look a lunar month and more past the covered months, so that
// every tithi, weekday and offset near their edges is whole.
constexpr CivilDate kFirstDay{2024, 10, 1};
constexpr CivilDate kLastDay{2027, 2, 28};

bool inCoveredMonths(CivilDate d) {
    const auto& months = coveredMonths();
    const CoveredMonth& first = months.front();
    const CoveredMonth& last = months.back();
    const CivilDate from{first.year, first.month, 1};
    const CivilDate to{last.year, last.month, daysInMonth(last.year, last.month)};
    return from <= d && d <= to;
}

bool inMonth(const Observance& o, CoveredMonth m) { return o.date.year == m.year && o.date.month == m.month; }

void append(std::vector<Observance>& all, std::vector<Observance> more) {
    for (Observance& o : more)
        if (inCoveredMonths(o.date)) all.push_back(std::move(o));
}

}  // namespace

ObservanceCalendar::ObservanceCalendar() : lunar_(kFirstDay, kLastDay), days_(kFirstDay, kLastDay) {
    const int firstYear = coveredMonths().front().year;
    const int lastYear = coveredMonths().back().year;
    // Within a day of the same kind, names keep this order.
    for (CoveredMonth m : coveredMonths()) append(observances_, moonDayObservances(m));
    append(observances_, tithiObservances(hinduFestivalRules(), lunar_, days_));
    append(observances_, sankrantiObservances(sankrantiFestivalRules(), days_));
    append(observances_, weekdayObservances(weekdayRules(), lunar_, days_));
    append(observances_, fixedDayObservances(firstYear, lastYear, ObservanceKind::Holiday));
    append(observances_, easterObservances(firstYear, lastYear));
    append(observances_, islamicObservances());
    append(observances_, tithiObservances(ekadashiRules(), lunar_, days_));
    append(observances_, sankramanamObservances(days_));
    append(observances_, tithiObservances(recurringLunarRules(), lunar_, days_));
    append(observances_, kartheObservances(days_));
    std::stable_sort(observances_.begin(), observances_.end(), [](const Observance& a, const Observance& b) {
        return a.date != b.date ? a.date < b.date : a.kind < b.kind;
    });
    // Two rules may name the same observance on one day: keep the first.
    std::set<std::pair<CivilDate, std::string>> seen;
    std::erase_if(observances_, [&seen](const Observance& o) { return !seen.insert({o.date, o.name}).second; });
    append(commemorations_, fixedDayObservances(firstYear, lastYear, ObservanceKind::Commemoration));
}

std::vector<Observance> ObservanceCalendar::observancesIn(CoveredMonth month) const {
    std::vector<Observance> out;
    for (const Observance& o : observances_)
        if (inMonth(o, month)) out.push_back(o);
    return out;
}

std::vector<Observance> ObservanceCalendar::commemorationsIn(CoveredMonth month) const {
    std::vector<Observance> out;
    for (const Observance& o : commemorations_)
        if (inMonth(o, month)) out.push_back(o);
    return out;
}

const ObservanceCalendar& observanceCalendar() {
    static const ObservanceCalendar calendar;
    return calendar;
}

}  // namespace almanac
