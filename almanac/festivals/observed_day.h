#pragma once
// Which civil day keeps a tithi: the classical rule of each observance names
// the part of the day in which the tithi must prevail.
#include <functional>
#include <optional>

#include "almanac/astro/civil_date.h"
#include "almanac/festivals/day_times.h"

namespace almanac {

// The daytime in five equal parts (pratah, sangava, madhyahna, aparahna,
// sayahna) and the night in fifteen muhurtas, as the dharmashastra digests
// divide them.
enum class Prevails {
    AtSunrise,    // the tithi of the day (udaya tithi)
    InMorning,    // pratah: the first fifth of the daytime
    AtMidday,     // madhyahna: the third fifth of the daytime
    InAfternoon,  // aparahna: the fourth fifth of the daytime
    InEvening,    // sayahna: the last fifth of the daytime
    AtSunset,
    AtPradosha,  // the first fifth of the night after sunset
    AtMidnight,  // nishita: the eighth of the night's fifteen muhurtas
    AtMoonrise,
};

// Vriddhi: the tithi prevails in that part of two days alike; which day keeps it.
enum class Tie { Earlier, Later };

// Kshaya: the tithi prevails in that part of no day. It is kept on the day
// from whose sunrise it runs, or on the day after (a thing that begins with
// its tithi, such as a month's bath, begins on the first sunrise past it).
enum class Lost { DayItBegins, NextDay };

struct Interval {
    double start;  // JD UT
    double end;    // equal to start for an instant
};

// The part of the day the rule looks at, or nothing (no moonrise that day).
std::optional<Interval> partOfDay(Prevails when, const DayTimes& day);

// The share of the part that the tithi holds, 0..1; an instant is 1 inside
// the tithi and 0 outside. Two days that the tithi holds whole tie at 1.
double coverage(Interval tithi, Interval part);

using DayTimesOf = std::function<const DayTimes&(CivilDate)>;

// The day whose part holds most of the tithi; a tie goes by `tie`, a tithi
// that meets no day's part by `lost`.
CivilDate observedDay(Interval tithi, Prevails when, Tie tie, Lost lost, const DayTimesOf& dayTimes);

}  // namespace almanac
