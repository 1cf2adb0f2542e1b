#pragma once
// Observances kept on a tithi: one row per observance, read by the lunar
// observance finder.
#include <optional>
#include <string_view>
#include <vector>

#include "almanac/calendar/masa_name.h"
#include "almanac/calendar/tithi_positions.h"
#include "almanac/festivals/observance.h"
#include "almanac/festivals/observed_day.h"

namespace almanac {

// The lunar months in which a rule is kept.
struct MonthMatch {
    enum Scope { EveryMonth, RegularMonth, LeapMonth };
    Scope scope = EveryMonth;
    int masa = Chaitra;  // for RegularMonth
    constexpr bool matches(MasaName m) const {
        switch (scope) {
            case EveryMonth:
                return true;
            case RegularMonth:
                return !m.adhika && m.masa == masa;
            case LeapMonth:
                return m.adhika;
        }
        return false;
    }
};
inline constexpr MonthMatch kEveryMonth{};
inline constexpr MonthMatch kLeapMonth{MonthMatch::LeapMonth};
// The month of that name that is not a leap month: festivals are not kept
// in a leap month.
constexpr MonthMatch regular(int masa) { return {MonthMatch::RegularMonth, masa}; }

// How the observance is named on its day.
enum class Naming {
    AsWritten,
    WithYear,  // "శ్రీ <samvatsara> నామ సంవత్సర " before the name, for the year it opens
};

// A row of the observance tables. Each row says in which part of the day its
// tithi must prevail, and what to do when it prevails there on two days
// (vriddhi) or on none (kshaya); nothing is left to a default.
struct TithiRule {
    std::string_view name;
    MonthMatch month;
    int tithi;  // 0..29
    Prevails when;
    Tie vriddhi;
    Lost kshaya;
    ObservanceKind kind;
    int dayOffset = 0;           // kept this many days after the tithi's day
    std::optional<int> sunSign;  // 0 Mesha .. 11 Meena, at that day's sunrise
    Naming naming = Naming::AsWritten;

    constexpr TithiRule(std::string_view name, MonthMatch month, int tithi, Prevails when, Tie vriddhi, Lost kshaya,
                        ObservanceKind kind, int dayOffset = 0, std::optional<int> sunSign = {},
                        Naming naming = Naming::AsWritten)
        : name(name),
          month(month),
          tithi(tithi),
          when(when),
          vriddhi(vriddhi),
          kshaya(kshaya),
          kind(kind),
          dayOffset(dayOffset),
          sunSign(sunSign),
          naming(naming) {}
};

// The recurring lunar observances of every month.
const std::vector<TithiRule>& recurringLunarRules();
// The named ekadashis, by masa and paksha, the leap month's included.
const std::vector<TithiRule>& ekadashiRules();
// Hindu and temple festivals kept on a tithi of a named masa.
const std::vector<TithiRule>& hinduFestivalRules();

}  // namespace almanac
