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

struct TithiRule {
    std::string_view name;
    MonthMatch month;
    int tithi;  // 0..29
    Prevails when;
    ObservanceKind kind;
    Lost lost = Lost::DayItBegins;
    Tie tie = Tie::Earlier;
    int dayOffset = 0;           // kept this many days after the tithi's day
    std::optional<int> sunSign;  // 0 Mesha .. 11 Meena, at that day's sunrise

    constexpr TithiRule(std::string_view name, MonthMatch month, int tithi, Prevails when, ObservanceKind kind,
                        Lost lost = Lost::DayItBegins, Tie tie = Tie::Earlier, int dayOffset = 0,
                        std::optional<int> sunSign = {})
        : name(name),
          month(month),
          tithi(tithi),
          when(when),
          kind(kind),
          lost(lost),
          tie(tie),
          dayOffset(dayOffset),
          sunSign(sunSign) {}
};

// The recurring lunar observances of every month.
const std::vector<TithiRule>& recurringLunarRules();
// The named ekadashis, by masa and paksha, the leap month's included.
const std::vector<TithiRule>& ekadashiRules();
// Hindu and temple festivals kept on a tithi of a named masa.
const std::vector<TithiRule>& hinduFestivalRules();

}  // namespace almanac
