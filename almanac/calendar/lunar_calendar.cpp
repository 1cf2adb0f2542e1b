#include "almanac/calendar/lunar_calendar.h"

#include <algorithm>
#include <stdexcept>

#include "almanac/astro/elements.h"
#include "almanac/astro/ephemeris.h"
#include "almanac/calendar/tithi_positions.h"

namespace almanac {
namespace {

// A nudge past a boundary, so that the next element is the current one (about 1 s).
constexpr double kPastBoundary = 1e-5;

// The new moon at or before the instant: the start of its bright padyami.
double newMoonBefore(double jdUt) {
    double start = elementStart(Element::Tithi, jdUt);
    while (elementAt(Element::Tithi, start + kPastBoundary) != bright(1))
        start = elementStart(Element::Tithi, start - kPastBoundary);
    return start;
}

// The first new moon after the instant: the end of the amavasya.
double newMoonAfter(double jdUt) {
    double end = elementEnd(Element::Tithi, jdUt);
    while (elementAt(Element::Tithi, end - kPastBoundary) != kNewMoonTithi)
        end = elementEnd(Element::Tithi, end + kPastBoundary);
    return end;
}

ElementTimeline tithisOfWholeMonths(CivilDate first, CivilDate last) {
    const double from = newMoonBefore(localMidnightUt(first));
    const double to = newMoonAfter(localMidnightUt(nextDay(last)));
    return ElementTimeline(Element::Tithi, from + kPastBoundary, to - kPastBoundary);
}

// The first civil day whose sunrise comes after the instant.
CivilDate firstSunriseAfter(double jdUt) {
    const CivilDate day = civilDateOf(jdUt);
    return sunrise(day) > jdUt ? day : nextDay(day);
}

int sunSignAtSunrise(CivilDate day) { return siderealSign(Body::Sun, sunrise(day)); }

}  // namespace

LunarCalendar::LunarCalendar(CivilDate first, CivilDate last) : tithis_(tithisOfWholeMonths(first, last)) {
    std::vector<double> newMoons{tithis_.spans().front().start};
    for (const ElementSpan& span : tithis_.spans())
        if (span.index == kNewMoonTithi) newMoons.push_back(span.end);
    // The first day of each month, and the sun's sign on the day before it.
    std::vector<CivilDate> firstDays;
    std::vector<int> signBefore;
    for (double newMoon : newMoons) {
        firstDays.push_back(firstSunriseAfter(newMoon));
        signBefore.push_back(sunSignAtSunrise(previousDay(firstDays.back())));
    }
    for (std::size_t m = 0; m + 1 < newMoons.size(); ++m)
        months_.push_back({newMoons[m], newMoons[m + 1], firstDays[m], previousDay(firstDays[m + 1]),
                           masaFollowing(signBefore[m], signBefore[m + 1])});
}

const LunarMonth& LunarCalendar::monthAt(double jdUt) const {
    const auto it = std::upper_bound(months_.begin(), months_.end(), jdUt,
                                     [](double t, const LunarMonth& m) { return t < m.nextNewMoon; });
    if (it == months_.end() || jdUt < it->newMoon) throw std::out_of_range("instant outside the lunar calendar");
    return *it;
}

const LunarMonth& LunarCalendar::monthOf(CivilDate day) const {
    const auto it = std::lower_bound(months_.begin(), months_.end(), day,
                                     [](const LunarMonth& m, CivilDate d) { return m.lastDay < d; });
    if (it == months_.end() || day < it->firstDay) throw std::out_of_range("day outside the lunar calendar");
    return *it;
}

}  // namespace almanac
