#include "almanac/festivals/lunar_calendar.h"

#include <algorithm>
#include <stdexcept>

#include "almanac/astro/elements.h"
#include "almanac/astro/ephemeris.h"

namespace almanac {
namespace {

// A nudge past a boundary, so that the next element is the current one (about 1 s).
constexpr double kPastBoundary = 1e-5;

int tithiOf(double start, double end) { return elementAt(Element::Tithi, (start + end) / 2); }

// The new moon at or before the instant: the start of its bright padyami.
double newMoonBefore(double jdUt) {
    double start = elementStart(Element::Tithi, jdUt);
    while (elementAt(Element::Tithi, start + kPastBoundary) != bright(1))
        start = elementStart(Element::Tithi, start - kPastBoundary);
    return start;
}

int sunSignAt(double jdUt) { return siderealSign(Body::Sun, jdUt + kPastBoundary); }

}  // namespace

LunarCalendar::LunarCalendar(CivilDate first, CivilDate last) {
    const double from = localMidnightUt(first);
    const double to = localMidnightUt(nextDay(last));
    // Whole months: from the new moon before `from` to the first new moon after `to`.
    std::vector<double> newMoons{newMoonBefore(from)};
    double t = newMoons.front();
    int monthNumber = 0;
    while (true) {
        const double end = elementEnd(Element::Tithi, t + kPastBoundary);
        const int tithi = tithiOf(t, end);
        spans_.push_back({tithi, t, end, {}, monthNumber});
        t = end;
        if (tithi == kNewMoonTithi) {
            newMoons.push_back(end);
            ++monthNumber;
            if (end > to) break;
        }
    }
    // A month takes the name that follows the sun's sign at the new moon that
    // begins it; when the sun is still in that sign at the next new moon, no
    // sankramanam fell in the month and it is the leap month of that name.
    std::vector<LunarMonth> months;
    for (std::size_t m = 0; m + 1 < newMoons.size(); ++m) {
        const int sign = sunSignAt(newMoons[m]);
        months.push_back({(sign + 1) % 12, sign == sunSignAt(newMoons[m + 1])});
    }
    for (TithiSpan& span : spans_) span.month = months[static_cast<std::size_t>(span.monthNumber)];
}

const TithiSpan& LunarCalendar::tithiAt(double jdUt) const {
    auto it =
        std::upper_bound(spans_.begin(), spans_.end(), jdUt, [](double t, const TithiSpan& s) { return t < s.start; });
    if (it == spans_.begin() || jdUt >= std::prev(it)->end)
        throw std::out_of_range("instant outside the lunar calendar");
    return *std::prev(it);
}

}  // namespace almanac
