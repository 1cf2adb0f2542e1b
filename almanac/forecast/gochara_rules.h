#pragma once
// The classical gochara judgements: what a planet's house, counted from the
// sign, promises in each matter of life, and how the six planets together
// set the month's outlook for each matter.
#include <array>

#include "almanac/forecast/month_transits.h"

namespace almanac::forecast {

enum class Area { Work, Trade, Money, Family, Health, Travel, Property, Officials, Studies, Worship };
inline constexpr int kAreaCount = 10;
inline constexpr std::array<Area, kAreaCount> kAreas = {
    Area::Work,   Area::Trade,    Area::Money,     Area::Family,  Area::Health,
    Area::Travel, Area::Property, Area::Officials, Area::Studies, Area::Worship};

enum class Verdict { Unfavourable = -1, Neutral = 0, Favourable = 1 };

// What one planet in one house (1 .. 12) says on one matter.
Verdict gocharaVerdict(Planet planet, int house, Area area);

// The planet that signifies the matter: Jupiter money, family, studies and
// worship; Saturn work and health; the Sun officials; Mars property; Rahu
// travel. Trade is Mercury's, which the forecasts do not follow.
bool signifies(Planet planet, Area area);

// How much a planet's verdict counts on a matter: the slow planets more than
// the fast, and the planet that signifies the matter most of all.
int verdictWeight(Planet planet, Area area);

enum class Outlook {
    Favourable,
    Unfavourable,
    Mixed,  // planets speak both ways and balance
    Quiet,  // no planet speaks on it
};

struct AreaJudgement {
    Area area;
    Outlook outlook;
    int score;         // sum of weighted verdicts
    Planet lead;       // the planet that weighs most in the outlook's direction
    int leadHouse;     // its house
};

using MonthJudgement = std::array<AreaJudgement, kAreaCount>;
MonthJudgement judgeMonth(const TransitHouses& houses);

// The planet whose unfavourable verdicts weigh most this month; `any` is
// false when no planet speaks against the sign. Ties go to the slower planet.
struct Affliction {
    bool any;
    Planet planet;
};
Affliction chiefAffliction(const TransitHouses& houses);

}  // namespace almanac::forecast
