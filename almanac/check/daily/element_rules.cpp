#include "almanac/check/daily/element_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "almanac/check/daily/almanac_names.h"

namespace almanac::check {
namespace {

void checkSunriseMark(const DailySequence& s, FindingSink& out, std::optional<Transition> ReadValues::*field) {
    for (const auto& day : s.days) {
        const auto& t = day.read.*field;
        const auto& sunrise = day.read.sunrise;
        if (!t || !sunrise || t->form == TransitionForm::WholeDay) continue;
        // An end at the very minute of sunrise may leave the mark on either name.
        const int firstEnd = *t->parts[0].end;
        if (t->form == TransitionForm::SunFirst && firstEnd < *sunrise)
            out.add(day, "mark on a name that ends before Sunrise");
        if (t->form != TransitionForm::SunFirst && firstEnd > *sunrise)
            out.add(day, "mark on the second name though the first ends after Sunrise");
        if (t->form == TransitionForm::TwoEndTimes && *t->parts[1].end <= *sunrise)
            out.add(day, "the marked name ends before Sunrise");
    }
}

void reportBreaks(const DailySequence& s, const ElementStream& stream, FindingSink& out) {
    for (std::size_t i : stream.breaks) {
        const auto& item = stream.items[i];
        const auto& before = stream.items[i - 1];
        const bool sameDay = before.day == item.day;
        out.add(s.days[item.day], "\"" + item.name + "\" does not follow \"" + before.name + "\"" +
                                      (sameDay ? "" : " of the day before"));
    }
}

// The item of each day that stands for its sunrise element.
std::vector<const StreamItem*> sunriseItems(const DailySequence& s, const ElementStream& stream,
                                            std::optional<Transition> ReadValues::*field) {
    std::vector<const StreamItem*> items(s.days.size(), nullptr);
    for (const auto& item : stream.items) {
        const auto& t = s.days[item.day].read.*field;
        if (t->parts[item.part].sunriseMark) items[item.day] = &item;
    }
    return items;
}

enum class Paksha { Bright, Dark };
std::optional<Paksha> pakshaOf(std::optional<int> tithiPosition) {
    if (!tithiPosition) return std::nullopt;
    return *tithiPosition < 15 ? Paksha::Bright : Paksha::Dark;
}

const Masa* masaNamed(std::string_view name) {
    if (name == leapMonth().masa.name) return &leapMonth().masa;
    for (const auto& masa : masaTable())
        if (masa.name == name) return &masa;
    return nullptr;
}

// The masas that may begin after `ending`: the next in the table, and after
// the leap month's predecessor the leap month too (the leap rule fixes when).
std::vector<std::string> followers(const Masa& ending) {
    const auto& leap = leapMonth();
    if (ending.name == leap.masa.name) return {leap.before};
    const auto& table = masaTable();
    const auto at = std::find_if(table.begin(), table.end(), [&](const Masa& m) { return m.name == ending.name; });
    std::vector<std::string> next{table[(at - table.begin() + 1) % table.size()].name};
    if (ending.name == leap.after) next.push_back(leap.masa.name);
    return next;
}

// Calls check(yesterday, today) for consecutive days whose derived fortnights are known.
template <class Check>
void forEachFortnightStep(const DailySequence& s, Check check) {
    const auto positions = sunriseTithiPositions(s);
    for (std::size_t i = 1; i < s.days.size(); ++i) {
        const auto before = pakshaOf(positions[i - 1]), now = pakshaOf(positions[i]);
        if (!s.continues(i) || !before || !now) continue;
        check(s.days[i - 1], s.days[i], *before == Paksha::Dark && *now == Paksha::Bright);
    }
}

std::optional<std::size_t> dayAt(const DailySequence& s, long absoluteMinutes) {
    const auto it = std::upper_bound(s.days.begin(), s.days.end(), absoluteMinutes,
                                     [](long t, const Day& d) { return t < d.minutesBase; });
    if (it == s.days.begin()) return std::nullopt;
    const auto& day = *(it - 1);
    if (absoluteMinutes >= day.minutesBase + 1440) return std::nullopt;
    return static_cast<std::size_t>(it - 1 - s.days.begin());
}

}  // namespace

std::vector<std::optional<int>> sunriseTithiPositions(const DailySequence& s) {
    std::vector<std::optional<int>> positions(s.days.size());
    const auto items = sunriseItems(s, s.tithis, &ReadValues::thidi);
    for (std::size_t i = 0; i < s.days.size(); ++i)
        if (items[i]) positions[i] = items[i]->position;
    return positions;
}

void checkThidiSunriseMark(const DailySequence& s, FindingSink& out) { checkSunriseMark(s, out, &ReadValues::thidi); }
void checkNakshatramSunriseMark(const DailySequence& s, FindingSink& out) {
    checkSunriseMark(s, out, &ReadValues::nakshatram);
}
void checkThidiSequence(const DailySequence& s, FindingSink& out) { reportBreaks(s, s.tithis, out); }
void checkNakshatramSequence(const DailySequence& s, FindingSink& out) { reportBreaks(s, s.nakshatras, out); }
void checkYogamSequence(const DailySequence& s, FindingSink& out) { reportBreaks(s, s.yogas, out); }
void checkKaranamSequence(const DailySequence& s, FindingSink& out) { reportBreaks(s, s.karanas, out); }

void checkKaranamAgainstThidi(const DailySequence& s, FindingSink& out) {
    // The second half of a tithi ends with it (or a minute later, rounded the
    // other way); the first ends near the tithi's middle.
    constexpr long kSecondHalfLate = 1, kFirstHalfTolerance = 8;
    const auto& names = karanaNames(NotationSet::Y2026);
    // Checks that a karana of that name ends within [from, to], where the day that holds `from` names its karanas.
    auto expectKarana = [&](const Day& reportOn, int position, long from, long to, const std::string& when) {
        const auto holder = dayAt(s, from);
        if (!holder || !s.days[*holder].read.karanam || s.days[*holder].set() != NotationSet::Y2026) return;
        for (const auto& item : s.karanas.items)
            if (item.name == names[position] && *item.end >= from && *item.end <= to) return;
        out.add(reportOn, "no \"" + names[position] + "\" ending " + when);
    };
    std::optional<std::pair<int, long>> lastEnded;  // position and end of the tithi that ended last
    for (const auto& tithi : s.tithis.items) {
        if (tithi.step == StreamItem::Step::Afresh || !tithi.position) lastEnded.reset();
        if (!tithi.end || !tithi.position) continue;
        const auto& day = s.days[tithi.day];
        const int t = *tithi.position;
        if (day.set() == NotationSet::Y2026) {
            expectKarana(day, 2 * t + 1, *tithi.end, *tithi.end + kSecondHalfLate, "with the tithi \"" + tithi.name + "\"");
            if (lastEnded && lastEnded->first == (t + 29) % 30) {
                const long middle = (lastEnded->second + *tithi.end) / 2;
                expectKarana(day, 2 * t, middle - kFirstHalfTolerance, middle + kFirstHalfTolerance,
                             "near the middle of the tithi \"" + tithi.name + "\"");
            }
        }
        lastEnded = std::pair<int, long>{t, *tithi.end};
    }
}

void checkPaksham(const DailySequence& s, FindingSink& out) {
    const auto positions = sunriseTithiPositions(s);
    for (std::size_t i = 0; i < s.days.size(); ++i) {
        const auto paksha = pakshaOf(positions[i]);
        if (!paksha) continue;
        const std::string_view expected = *paksha == Paksha::Bright ? kBrightPaksha : kDarkPaksha;
        if (s.days[i][Field::Paksham] != expected)
            out.add(s.days[i], "Paksham \"" + s.days[i][Field::Paksham] + "\" for the sunrise tithi's " + std::string(expected));
    }
}

void checkMasam(const DailySequence& s, FindingSink& out) {
    forEachFortnightStep(s, [&](const Day& yesterday, const Day& today, bool brightBegins) {
        const Masa* ending = masaNamed(yesterday[Field::Masam]);
        if (!ending || !masaNamed(today[Field::Masam])) return;
        const auto& masa = today[Field::Masam];
        if (!brightBegins) {
            if (masa != ending->name) out.add(today, "Masam changes on a day the bright fortnight does not begin");
            return;
        }
        const auto next = followers(*ending);
        if (std::find(next.begin(), next.end(), masa) == next.end())
            out.add(today, "Masam \"" + masa + "\" does not follow \"" + ending->name + "\"");
    });
}

void checkMasamAgainstSunsign(const DailySequence& s, FindingSink& out) {
    const auto& leap = leapMonth().masa.name;
    forEachFortnightStep(s, [&](const Day& yesterday, const Day& today, bool brightBegins) {
        const Masa* begins = masaNamed(today[Field::Masam]);
        if (!brightBegins || !begins || begins->name == yesterday[Field::Masam]) return;
        if (begins->name == leap || yesterday[Field::Masam] == leap) return;  // the leap rule stands instead
        if (yesterday[Field::Sunsign] != begins->sunsignBefore)
            out.add(today, "\"" + begins->name + "\" begins after a day with Sunsign \"" + yesterday[Field::Sunsign] +
                               "\", not \"" + begins->sunsignBefore + "\"");
    });
}

void checkLeapMonth(const DailySequence& s, FindingSink& out) {
    const auto& leap = leapMonth();
    for (const auto& day : s.days) {
        const bool inLeapMonth = day.date >= leap.firstDay && day.date <= leap.lastDay;
        if (inLeapMonth != (day[Field::Masam] == leap.masa.name))
            out.add(day, inLeapMonth ? "Masam \"" + day[Field::Masam] + "\" inside the leap month"
                                     : "the leap month's name outside 17 May - 15 June 2026");
    }
}

void checkRutuvuAndKalam(const DailySequence& s, FindingSink& out) {
    for (const auto& day : s.days) {
        const Masa* masa = masaNamed(day[Field::Masam]);
        if (!masa) continue;
        if (day[Field::Rutuvu] != masa->ritu)
            out.add(day, "Rutuvu \"" + day[Field::Rutuvu] + "\" in " + masa->name + ", whose ritu is " + masa->ritu);
        if (day[Field::Kalam] != masa->kalam)
            out.add(day, "Kalam \"" + day[Field::Kalam] + "\" in " + masa->name + ", whose kalam is " + masa->kalam);
    }
}

}  // namespace almanac::check
