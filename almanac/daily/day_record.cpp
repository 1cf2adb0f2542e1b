#include "almanac/daily/day_record.h"

#include <algorithm>

#include "almanac/calendar/masa_name.h"
#include "almanac/daily/clock_text.h"
#include "almanac/daily/day_periods.h"
#include "almanac/daily/end_time_lists.h"
#include "almanac/daily/held_runs.h"
#include "almanac/daily/month_conventions.h"
#include "almanac/daily/nakshatra_periods.h"
#include "almanac/daily/shubha_text.h"
#include "almanac/daily/transition_text.h"
#include "almanac/daily/vocabulary.h"
#include "almanac/daily/weekday_slots.h"

namespace almanac::daily {
namespace {

// Reads the sky of one day in minutes after its midnight.
class DayClock {
public:
    explicit DayClock(const DaySky& day) : day_(day) {}
    double minutes(double jdUt) const { return (jdUt - day_.midnight) * 1440.0; }
    double start() const { return day_.midnight; }
    double end() const { return day_.midnight + 1.0; }

private:
    const DaySky& day_;
};

template <class NameOf>
std::string transitionOf(const ElementTimeline& timeline, const DayClock& clock, double sunrise,
                         NameOf nameOf, NotationSet set) {
    const ElementSpan& first = timeline.at(clock.start());
    const ElementSpan& second = timeline.after(first);
    return transitionText({nameOf(first.index), clock.minutes(first.end)},
                          {nameOf(second.index), clock.minutes(second.end)}, sunrise, set);
}

std::vector<ElementEnding> endingsOf(const ElementTimeline& timeline, const DayClock& clock) {
    std::vector<ElementEnding> endings;
    for (const ElementSpan& span : timeline.endingWithin(clock.start(), clock.end()))
        endings.push_back({span.index, clock.minutes(span.end)});
    return endings;
}

std::string riseOrSetText(const std::optional<double>& instant, const DayClock& clock) {
    return instant ? unpaddedClockTime(minuteInDay(clock.minutes(*instant))) : kNotToday;
}

std::vector<MinuteSpan> daytimeWindows(const std::vector<MinuteSpan>& periods, double sunrise, double sunset) {
    std::vector<MinuteSpan> inDaytime;
    for (const MinuteSpan& p : periods)
        if (p.start >= sunrise && p.end <= sunset) inDaytime.push_back(p);
    return inDaytime;
}

// Minutes after its own midnight of the latest sunrise among the days that
// hold one window with `date`: held from there, the window never begins before
// the brahma muhurta of any of those days.
double latestSunriseOfRun(const DailySky& sky, CivilDate date) {
    const DayRun run = heldRunOf(date);
    double latest = 0.0;
    for (int d = run.firstDay; d <= run.lastDay; ++d) {
        const DaySky& day = sky.day({date.year, date.month, d});
        latest = std::max(latest, DayClock(day).minutes(day.sunrise));
    }
    return latest;
}

}  // namespace

std::vector<std::pair<std::string_view, const std::string*>> namedValues(const DayRecord& r) {
    return {{"Date", &r.date},          {"Rutuvu", &r.rutuvu},           {"Masam", &r.masam},
            {"Paksham", &r.paksham},    {"Kalam", &r.kalam},             {"Thidi", &r.thidi},
            {"Week", &r.week},          {"Nakshatram", &r.nakshatram},   {"Yogam", &r.yogam},
            {"Karanam", &r.karanam},    {"Rahuv", &r.rahuv},             {"Yama", &r.yama},
            {"Varjyam", &r.varjyam},    {"Gulika", &r.gulika},           {"Dhurmuhurth", &r.dhurmuhurth},
            {"Sunrise", &r.sunrise},    {"Sunset", &r.sunset},           {"Moonrise", &r.moonrise},
            {"Moonset", &r.moonset},    {"Sunsign", &r.sunsign},         {"Moonsign", &r.moonsign},
            {"Abhijith", &r.abhijith},  {"Amruthkalam", &r.amruthkalam}, {"Anandadiyoga", &r.anandadiyoga},
            {"Shubha", &r.shubha},      {"Festival", &r.festival}};
}

DayRecord dayRecord(const DailySky& sky, CivilDate date) {
    const CoveredMonth month{date.year, date.month};
    const NotationSet set = notationSetOf(month);
    const DaySky& day = sky.day(date);
    const DayClock clock(day);
    const double sunrise = clock.minutes(day.sunrise);
    const double sunset = clock.minutes(day.sunset);
    const int dayOfWeek = weekday(date);
    const int sunriseTithi = sky.tithis().at(day.sunrise).index;
    const MasaName masa = sky.lunarMonthOf(date).name;
    const WeekdaySlots& slots = weekdaySlots(dayOfWeek);

    std::optional<MinuteSpan> abhijit = abhijitMuhurta(sunrise, sunset, dayOfWeek);
    if (abhijit && fixedAbhijit(month)) abhijit = fixedAbhijit(month);
    const std::vector<ElementSpan> nakshatras = sky.nakshatras().overlapping(clock.start(), clock.end());
    const std::vector<MinuteSpan> varjyam = ghatiPeriodsBeginning(nakshatras, GhatiPeriod::Varjyam, day.midnight);
    const std::vector<MinuteSpan> amrita = ghatiPeriodsBeginning(nakshatras, GhatiPeriod::Amrita, day.midnight);

    DayRecord r;
    r.date = std::to_string(date.day);
    r.rutuvu = rituName(masa.masa);
    r.masam = masaText(masa);
    r.paksham = pakshaName(sunriseTithi);
    r.kalam = kalamName(masa.masa);
    r.thidi = transitionOf(sky.tithis(), clock, sunrise, [set](int i) { return tithiName(i, set); }, set);
    r.week = weekdayName(dayOfWeek);
    r.nakshatram =
        transitionOf(sky.nakshatras(), clock, sunrise, [set](int i) { return nakshatraName(i, set); }, set);
    r.yogam = yogamText(endingsOf(sky.yogas(), clock), sky.yogas().at(clock.start()).index, set);
    r.karanam = karanamText(endingsOf(sky.karanas(), clock), set);
    r.rahuv = slots.rahuv;
    r.yama = slots.yama;
    r.varjyam = ghatiPeriodText(varjyam);
    r.gulika = unpaddedClockRange(gulikaKalam(sunrise, sunset, dayOfWeek));
    r.dhurmuhurth = slots.dhurmuhurth;
    r.sunrise = clockTime(minuteInDay(sunrise));
    r.sunset = clockTime(minuteInDay(sunset));
    r.moonrise = riseOrSetText(day.moonrise, clock);
    r.moonset = riseOrSetText(day.moonset, clock);
    r.sunsign = rashiName(day.sunSign);
    r.moonsign = rashiName(day.moonSign);
    r.abhijith = abhijit ? clockRange(*abhijit) : kNotToday;
    // The row holds one range: on the rare day on which two begin, the first.
    r.amruthkalam = ghatiPeriodText({amrita.begin(), amrita.begin() + std::min<std::size_t>(amrita.size(), 1)});
    r.anandadiyoga = clockRange(fixedAnandadiyoga(month).value_or(brahmaMuhurta(latestSunriseOfRun(sky, date))));
    if (set == NotationSet::Y2025) {
        std::vector<MinuteSpan> good = daytimeWindows(amrita, sunrise, sunset);
        if (abhijit) good.push_back(*abhijit);
        r.shubha = shubhaText(good, sunriseTithi, set);
    }
    return r;
}

}  // namespace almanac::daily
