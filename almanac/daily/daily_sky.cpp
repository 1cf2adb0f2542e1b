#include "almanac/daily/daily_sky.h"

#include <stdexcept>

#include "almanac/astro/ephemeris.h"
#include "almanac/documents/covered_months.h"

namespace almanac::daily {
namespace {

// Timelines run a day past the last day, so the element after the one running
// at its end is known too.
constexpr double kDayMargin = 1.0;

DaySky skyOf(CivilDate date) {
    DaySky sky{date, localMidnightUt(date), sunrise(date), sunset(date),
               riseOrSet(Body::Moon, Horizon::Rise, date), riseOrSet(Body::Moon, Horizon::Set, date), 0, 0};
    sky.sunSign = siderealSign(Body::Sun, sky.sunrise);
    sky.moonSign = siderealSign(Body::Moon, sky.sunrise);
    return sky;
}

CivilDate firstOfMonth(CivilDate d) { return {d.year, d.month, 1}; }
CivilDate lastOfMonth(CivilDate d) { return {d.year, d.month, daysInMonth(d.year, d.month)}; }

}  // namespace

DailySky::DailySky(CivilDate first, CivilDate last)
    : first_(firstOfMonth(first)),
      last_(lastOfMonth(last)),
      lunar_(first_, nextDay(last_)),
      karanas_(ElementTimeline::karanasOf(lunar_.tithis())),
      nakshatras_(Element::Nakshatra, localMidnightUt(first_), localMidnightUt(last_) + 1.0 + kDayMargin),
      yogas_(Element::Yoga, localMidnightUt(first_), localMidnightUt(last_) + 1.0 + kDayMargin) {
    for (CivilDate d = first_; d <= last_; d = nextDay(d)) days_.push_back(skyOf(d));
}

const DaySky& DailySky::day(CivilDate date) const {
    const int i = daysBetween(first_, date);
    if (i < 0 || i >= static_cast<int>(days_.size())) throw std::out_of_range("day outside the computed sky");
    return days_[static_cast<std::size_t>(i)];
}

const LunarMonth& DailySky::lunarMonthOf(CivilDate date) const { return lunar_.monthOf(date); }

const DailySky& coveredSky() {
    static const DailySky sky = [] {
        const CoveredMonth& first = coveredMonths().front();
        const CoveredMonth& last = coveredMonths().back();
        return DailySky({first.year, first.month, 1}, {last.year, last.month, 1});
    }();
    return sky;
}

}  // namespace almanac::daily
