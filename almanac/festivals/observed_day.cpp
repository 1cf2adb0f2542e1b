#include "almanac/festivals/observed_day.h"

#include <algorithm>

namespace almanac {

std::optional<Interval> partOfDay(Prevails when, const DayTimes& day) {
    const double daytime = day.sunset - day.sunrise;
    const double night = day.nextSunrise - day.sunset;
    switch (when) {
        case Prevails::AtSunrise:
            return Interval{day.sunrise, day.sunrise};
        case Prevails::InMorning:
            return Interval{day.sunrise, day.sunrise + daytime / 5};
        case Prevails::InEvening:
            return Interval{day.sunrise + daytime * 4 / 5, day.sunset};
        case Prevails::AtSunset:
            return Interval{day.sunset, day.sunset};
        case Prevails::AtPradosha:
            return Interval{day.sunset, day.sunset + night / 5};
        case Prevails::AtMidday:
            return Interval{day.sunrise + daytime * 2 / 5, day.sunrise + daytime * 3 / 5};
        case Prevails::InAfternoon:
            return Interval{day.sunrise + daytime * 3 / 5, day.sunrise + daytime * 4 / 5};
        case Prevails::AtMidnight:
            return Interval{day.sunset + night * 7 / 15, day.sunset + night * 8 / 15};
        case Prevails::AtMoonrise:
            if (!day.moonrise) return std::nullopt;
            return Interval{*day.moonrise, *day.moonrise};
    }
    return std::nullopt;
}

double coverage(Interval tithi, Interval part) {
    if (part.start == part.end) return tithi.start <= part.start && part.start < tithi.end ? 1.0 : 0.0;
    const double overlap = std::min(tithi.end, part.end) - std::max(tithi.start, part.start);
    return std::clamp(overlap / (part.end - part.start), 0.0, 1.0);
}

CivilDate observedDay(Interval tithi, Prevails when, Tie tie, Lost lost, const DayTimesOf& dayTimes) {
    // A tithi lasts under 27 hours: only the days around it can hold it.
    const CivilDate first = previousDay(civilDateOf(tithi.start));
    const CivilDate last = nextDay(civilDateOf(tithi.end));
    std::optional<CivilDate> best;
    double bestCoverage = 0;
    for (CivilDate d = first; d <= last; d = nextDay(d)) {
        const auto part = partOfDay(when, dayTimes(d));
        if (!part) continue;
        const double c = coverage(tithi, *part);
        if (c <= 0) continue;
        if (!best || c > bestCoverage || (c == bestCoverage && tie == Tie::Later)) {
            best = d;
            bestCoverage = c;
        }
    }
    if (best) return *best;
    const CivilDate startDay = civilDateOf(tithi.start);
    const CivilDate begins = tithi.start >= dayTimes(startDay).sunrise ? startDay : previousDay(startDay);
    return lost == Lost::NextDay ? nextDay(begins) : begins;
}

}  // namespace almanac
