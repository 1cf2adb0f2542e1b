#include "almanac/daily/lunar_months.h"

#include <stdexcept>

#include "almanac/astro/ephemeris.h"
#include "almanac/daily/vocabulary.h"

namespace almanac::daily {
namespace {

constexpr int kNewMoonTithi = 29;

// The first civil day whose sunrise comes after the instant.
CivilDate firstSunriseAfter(double jdUt) {
    const CivilDate day = civilDateOf(jdUt);
    return sunrise(day) > jdUt ? day : nextDay(day);
}

int sunSignAtSunrise(CivilDate day) { return siderealSign(Body::Sun, sunrise(day)); }

}  // namespace

MasaName masaFollowing(int signBefore, int signAtEnd) {
    return {(signBefore + 1) % 12, signAtEnd == signBefore};
}

std::string masaText(MasaName name) {
    return name.adhika ? kAdhikaPrefix + masaName(name.masa) : masaName(name.masa);
}

std::vector<LunarMonth> lunarMonths(const ElementTimeline& tithis, CivilDate first, CivilDate last) {
    // The first day of each lunar month, and the sun's sign on the day before it.
    std::vector<CivilDate> firstDays;
    for (const ElementSpan& span : tithis.spans())
        if (span.index == kNewMoonTithi)
            firstDays.push_back(firstSunriseAfter(span.end));
    std::vector<int> signBefore;
    for (CivilDate day : firstDays) signBefore.push_back(sunSignAtSunrise(previousDay(day)));

    std::vector<LunarMonth> months;
    for (std::size_t i = 0; i + 1 < firstDays.size(); ++i) {
        const CivilDate lastDay = previousDay(firstDays[i + 1]);
        if (lastDay < first || firstDays[i] > last) continue;
        months.push_back({firstDays[i], lastDay, masaFollowing(signBefore[i], signBefore[i + 1])});
    }
    if (months.empty() || months.front().firstDay > first || months.back().lastDay < last)
        throw std::logic_error("the tithi timeline does not reach the new moons around the days");
    return months;
}

}  // namespace almanac::daily
