#include "almanac/forecast/gochara_rules.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace almanac::forecast {
namespace {

// One row per house 1 .. 12; one column per matter, in the order
//   work, trade, money, family, health, travel, property, officials, studies, worship:
// '+' favourable, '-' unfavourable, '.' silent. Jupiter is good in 2, 5, 7,
// 9 and 11; Saturn, Rahu, Ketu and Mars in 3, 6 and 11; the Sun in 3, 6, 10
// and 11; Venus in all but 6, 7 and 10. The other houses harm the matters
// they rule.
using HouseRows = std::array<std::string_view, 12>;
constexpr std::array<HouseRows, kPlanetCount> kGochara = {{
    // Jupiter
    {"-.-..-....",   // 1  displacement, loss of wealth
     ".+++....+.",   // 2  wealth, family, speech and learning
     "--...-....",   // 3  obstacles to efforts
     "...--.-...",   // 4  troubles at home and with kin
     "..++....++",   // 5  children, learning, merit
     "..-.-..-..",   // 6  illness, enemies, debts
     ".+.+++....",   // 7  marriage, partnerships, journeys
     "..-.--.-..",   // 8  illness, losses, disputes
     "+.+..+.+++",   // 9  fortune, elders, pilgrimage
     "-.....--..",   // 10 loss of standing
     "++++..+...",   // 11 gains of every kind
     "..--.-...+"},  // 12 expense, distance, charity
    // Saturn
    {"-..---....",   // 1  toil, wandering, ill health
     "..---.....",   // 2  loss of wealth, family discord
     "+...+++...",   // 3  courage, health, journeys, property
     "...----...",   // 4  troubles at home, with land and health
     "..--....-.",   // 5  worry over children and studies
     "+.+.+..+..",   // 6  victory over enemies and illness
     ".-.---....",   // 7  discord with spouse and partners
     "-.-.-..-..",   // 8  illness, losses, disputes
     "-.-......-",   // 9  obstacles to fortune and rites
     "--.....-..",   // 10 trouble in work and with superiors
     "+++...+...",   // 11 gains, property
     "..----...."},  // 12 expense, ill health, travel
    // Rahu
    {"...--.....",   // 1
     "..--......",   // 2
     "++...+....",   // 3
     "...--.-...",   // 4
     "..--....-.",   // 5
     "..+.+..+..",   // 6
     ".-.-.-....",   // 7
     "..-.-..-..",   // 8
     "...-...-.-",   // 9
     "-......-..",   // 10
     "+++.......",   // 11
     "..-.--...."},  // 12
    // Ketu
    {"...---....",   // 1
     "..--......",   // 2
     "+.+.+.....",   // 3
     "...--.-...",   // 4
     "....-...-.",   // 5
     "..+.+..+..",   // 6
     "...---....",   // 7
     "..-.--....",   // 8
     "..--.....-",   // 9
     "-......-..",   // 10
     "+++......+",   // 11
     "..-..-...+"},  // 12
    // Mars
    {"...--.....",   // 1
     "..--...-..",   // 2
     "+.+.+.+...",   // 3
     "...--.-...",   // 4
     "...--...-.",   // 5
     "+.+.+..+..",   // 6
     ".-.-.-....",   // 7
     "..-.---...",   // 8  illness, losses, accidents on the road
     "..-.-....-",   // 9
     "-......-..",   // 10
     ".++.+.+...",   // 11
     "..---....."},  // 12
    // Sun
    {"...---....",   // 1
     "..--......",   // 2
     "+.+.++....",   // 3
     "...--.-...",   // 4
     "...--...-.",   // 5
     "+...+..+..",   // 6
     ".-.-.-....",   // 7
     "..-.-..-..",   // 8
     "...-...-.-",   // 9
     "++.....+..",   // 10
     "+++....+..",   // 11
     "..-.--...."},  // 12
    // Venus
    {"..++......",   // 1  comforts
     "..++......",   // 2  wealth
     ".++...+...",   // 3
     "...+..+...",   // 4  home and vehicles
     "..++....+.",   // 5
     "...--.-...",   // 6  discord, troubles at home
     "...-.-....",   // 7  trouble with the spouse
     "..+.+.....",   // 8
     "..+..+...+",   // 9
     "-..-......",   // 10 quarrels, loss of standing
     "+++.......",   // 11
     "..+...+..."},  // 12 comforts bought
}};

constexpr std::array<int, kPlanetCount> kBaseWeight = {3, 3, 2, 2, 1, 1, 1};

// Large enough that Jupiter or Saturn alone outweighs the five other planets
// together on the matters it signifies.
constexpr int kSignificatorFactor = 4;

}  // namespace

bool signifies(Planet planet, Area area) {
    switch (area) {
        case Area::Money:
        case Area::Family:
        case Area::Studies:
        case Area::Worship: return planet == Planet::Jupiter;
        case Area::Work:
        case Area::Health: return planet == Planet::Saturn;
        case Area::Officials: return planet == Planet::Sun;
        case Area::Property: return planet == Planet::Mars;
        case Area::Travel: return planet == Planet::Rahu;
        case Area::Trade: return false;
    }
    return false;
}

namespace {

int index(Planet p) { return static_cast<int>(p); }
int index(Area a) { return static_cast<int>(a); }

}  // namespace

Verdict gocharaVerdict(Planet planet, int house, Area area) {
    if (house < 1 || house > 12) throw std::out_of_range("house");
    switch (kGochara[index(planet)][house - 1][index(area)]) {
        case '+': return Verdict::Favourable;
        case '-': return Verdict::Unfavourable;
        default: return Verdict::Neutral;
    }
}

int verdictWeight(Planet planet, Area area) {
    return kBaseWeight[index(planet)] * (signifies(planet, area) ? kSignificatorFactor : 1);
}

MonthJudgement judgeMonth(const TransitHouses& houses) {
    MonthJudgement month{};
    for (Area area : kAreas) {
        int score = 0;
        bool spoken = false;
        for (Planet p : kPlanets) {
            const int v = static_cast<int>(gocharaVerdict(p, houses.of(p), area));
            score += v * verdictWeight(p, area);
            spoken = spoken || v != 0;
        }
        const Outlook outlook = score > 0 ? Outlook::Favourable
                                : score < 0 ? Outlook::Unfavourable
                                : spoken    ? Outlook::Mixed
                                            : Outlook::Quiet;
        // The lead is the heaviest planet on the winning side; in a balance,
        // the heaviest planet that spoke at all. Ties go to the slower planet.
        Planet lead = Planet::Jupiter;
        int leadWeight = 0;
        for (Planet p : kPlanets) {
            const int v = static_cast<int>(gocharaVerdict(p, houses.of(p), area));
            const bool onSide = score > 0 ? v > 0 : score < 0 ? v < 0 : v != 0;
            if (onSide && verdictWeight(p, area) > leadWeight) {
                lead = p;
                leadWeight = verdictWeight(p, area);
            }
        }
        month[index(area)] = {area, outlook, score, lead, houses.of(lead)};
    }
    return month;
}

Affliction chiefAffliction(const TransitHouses& houses) {
    Affliction chief{false, Planet::Jupiter};
    int worst = 0;
    for (Planet p : kPlanets) {
        int against = 0;
        for (Area area : kAreas)
            if (gocharaVerdict(p, houses.of(p), area) == Verdict::Unfavourable) against += verdictWeight(p, area);
        if (against > worst) {
            worst = against;
            chief = {true, p};
        }
    }
    return chief;
}

}  // namespace almanac::forecast
