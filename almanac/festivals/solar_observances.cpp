#include <cmath>

#include "almanac/astro/elements.h"
#include "almanac/festivals/day_offset.h"
#include "almanac/festivals/observance_finders.h"
#include "almanac/festivals/state_list_days.h"

namespace almanac {
namespace {

constexpr int kSigns = 12;
constexpr int kNakshatras = 27;

struct Entry {
    double instant;  // JD UT
    int index;       // the sign or nakshatra entered
};

// Every instant within the days table at which the sidereal sun enters one
// of `parts` equal parts of the zodiac, with the index of the part.
std::vector<Entry> sunEntries(int parts, const DayTimesTable& days) {
    const double span = 360.0 / parts;
    std::vector<Entry> entries;
    const double end = localMidnightUt(nextDay(days.last()));
    for (double t = nextBoundary(siderealSun, span, localMidnightUt(days.first())); t < end;
         t = nextBoundary(siderealSun, span, t + 1e-4)) {
        const double longitude = siderealSun(t + 1e-4).longitude;
        entries.push_back({t, static_cast<int>(std::floor(longitude / span)) % parts});
    }
    return entries;
}

}  // namespace

std::vector<Observance> sankramanamObservances(const DayTimesTable& days) {
    std::vector<Observance> found;
    for (const Entry& e : sunEntries(kSigns, days))
        found.push_back({civilDateOf(e.instant), std::string(sankramanamName(e.index)), ObservanceKind::Sankramanam});
    return found;
}

std::vector<Observance> kartheObservances(const DayTimesTable& days) {
    std::vector<Observance> found;
    for (const Entry& e : sunEntries(kNakshatras, days))
        found.push_back({civilDateOf(e.instant), std::string(kartheStartName(e.index)), ObservanceKind::Karthe});
    return found;
}

std::vector<Observance> sankrantiObservances(const std::vector<SankrantiRule>& rules, const DayTimesTable& days) {
    std::vector<Observance> found;
    for (const Entry& e : sunEntries(kSigns, days)) {
        // An entry after sunset keeps its merit on the next day.
        const CivilDate entryDay = civilDateOf(e.instant);
        CivilDate sankranti = e.instant > days.at(entryDay).sunset ? nextDay(entryDay) : entryDay;
        // The sankranti is the day of its own festival, the one counted 0 days from it.
        for (const SankrantiRule& rule : rules)
            if (rule.sign == e.index && rule.dayOffset == 0) sankranti = stateListDayFor(rule.name, sankranti);
        for (const SankrantiRule& rule : rules) {
            if (rule.sign != e.index) continue;
            found.push_back({daysAfter(sankranti, rule.dayOffset), std::string(rule.name), rule.kind});
        }
    }
    return found;
}

}  // namespace almanac
