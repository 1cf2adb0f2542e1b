#include "almanac/check/daily/value_form_rules.h"

#include <set>

#include "almanac/check/daily/almanac_names.h"
#include "almanac/check/text/telugu_text.h"

namespace almanac::check {
namespace {

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isLatin(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool in(Field field, std::initializer_list<Field> fields) {
    for (Field f : fields)
        if (f == field) return true;
    return false;
}

// Why the character at `i` may not stand where it does, or "" when it may.
std::string characterProblem(const std::u32string& v, std::size_t i, Field field) {
    const char32_t c = v[i];
    auto at = [&](std::size_t k) -> char32_t { return k < v.size() ? v[k] : 0; };
    auto before = [&](std::size_t back) -> char32_t { return i >= back ? v[i - back] : 0; };
    const bool betweenDigits = isDigit(before(1)) && isDigit(at(i + 1));
    if (isTeluguLetterOrSign(c) || isDigit(c) || c == ' ') return "";
    switch (c) {
        case ':': return betweenDigits ? "" : "\":\" outside a time";
        case '-': return betweenDigits ? "" : "\"-\" outside a time";
        case '|': {
            const bool first = at(i + 1) == '|' && isTeluguLetterOrSign(before(1));
            const bool second = before(1) == '|' && isTeluguLetterOrSign(before(2));
            return first || second ? "" : "\"|\" not doubled after a word";
        }
        case '(': case ')': return field == Field::Week ? "" : "bracket outside Week";
        case ',':
            return in(field, {Field::Varjyam, Field::Shubha, Field::Festival}) ? ""
                                                                                                  : "\",\" in this element";
        case '.': return field == Field::Shubha ? "" : "\".\" outside Shubha";
        case U'\u2600': return in(field, {Field::Thidi, Field::Nakshatram}) ? "" : "sunrise mark in this element";
        case U'\u2013': return before(1) == ' ' && at(i + 1) == ' ' ? "" : "en dash without a blank on each side";
        case '<': case '>': {
            const std::size_t open = c == '<' ? i : (i >= 3 ? i - 3 : v.size());
            const bool lineBreak = open + 3 < v.size() && v.substr(open, 4) == U"<br>";
            return lineBreak && field == Field::Dhurmuhurth ? "" : "\"<\" or \">\" outside the line break of Dhurmuhurth";
        }
        default: break;
    }
    if (isLatin(c)) {
        std::size_t start = i, end = i;
        while (start > 0 && isLatin(v[start - 1])) --start;
        while (end < v.size() && isLatin(v[end])) ++end;
        const std::u32string word = v.substr(start, end - start);
        const char32_t last = start == 0 ? 0 : v[start - 1];
        const char32_t beforeBlank = start >= 2 ? v[start - 2] : 0;
        if ((word == U"am" || word == U"pm") && (isDigit(last) || (last == ' ' && isDigit(beforeBlank)))) return "";
        if (word == U"NONE" && v == U"NONE" && in(field, {Field::Varjyam, Field::Amruthkalam})) return "";
        if (word == U"br" && last == '<' && field == Field::Dhurmuhurth) return "";
        return "Latin letters other than am, pm, NONE or the line break";
    }
    return "character that no value holds";
}

std::string hex(char32_t c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "U+";
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(c >> shift) & 0xF];
    return out;
}

template <class Names>
void checkName(FindingSink& out, const Day& day, Field field, std::string_view name, const Names& forThisSet,
               const Names& forOtherSet) {
    if (indexIn(forThisSet, name)) return;
    const std::string where = std::string(fieldName(field)) + " name \"" + std::string(name) + "\"";
    out.add(day, indexIn(forOtherSet, name) ? where + " is the other notation set's form" : where + " is in no list");
}

std::string endTimeListProblem(const std::optional<EndTimeList>& list, std::size_t maxPairs, bool mayBeWholeDay,
                               bool mayBeNotToday) {
    if (!list) return "not an end-time list";
    if (list->notToday) return mayBeNotToday ? "" : "not-today text";
    if (list->wholeDayName) return mayBeWholeDay ? "" : "whole-day mark";
    if (list->ends.size() > maxPairs) return "more than " + std::to_string(maxPairs) + " names";
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->ends.size(); ++i) {
        if (i > 0 && list->ends[i].second < list->ends[i - 1].second) return "end times not in order";
        if (!names.insert(list->ends[i].first).second) return "a name twice";
    }
    return "";
}

std::string rangeListProblem(const std::optional<PeriodList>& list, std::size_t maxRanges) {
    if (!list) return "neither time ranges nor a not-today text";
    if (list->ranges.size() > maxRanges) return "more than " + std::to_string(maxRanges) + " ranges";
    for (std::size_t i = 0; i + 1 < list->ranges.size(); ++i)
        if (list->ranges[i].end < list->ranges[i].start) return "a range past midnight before another range";
    return "";
}

std::string festivalProblem(std::string_view text) {
    if (text.empty()) return "";
    static constexpr std::string_view kJoin = " , ";
    std::vector<std::string_view> names;
    for (std::size_t at; (at = text.find(kJoin)) != std::string_view::npos; text.remove_prefix(at + kJoin.size()))
        names.push_back(text.substr(0, at));
    names.push_back(text);
    if (names.size() > 2) return "more than two observances";
    for (auto name : names)
        if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.find(',') != std::string_view::npos)
            return "observances not joined by \" , \"";
    return "";
}

std::string orNotTodayProblem(bool valid) { return valid ? "" : "neither its time notation nor \"ఈరోజు లేదు\""; }

}  // namespace

void checkValueCharacters(const DailySequence& s, FindingSink& out) {
    for (const auto& day : s.days) {
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            const auto field = static_cast<Field>(f);
            const auto points = decodeUtf8(day.values[f]);
            if (!points) {
                out.add(day, std::string(fieldName(field)) + " is not well-formed UTF-8");
                continue;
            }
            for (std::size_t i = 0; i < points->size(); ++i) {
                const auto problem = characterProblem(*points, i, field);
                if (problem.empty()) continue;
                out.add(day, std::string(fieldName(field)) + ": " + problem + " (" + hex((*points)[i]) + ")");
                break;
            }
        }
    }
}

void checkNames(const DailySequence& s, FindingSink& out) {
    static const std::vector<std::string> kPakshas{std::string(kBrightPaksha), std::string(kDarkPaksha)};
    static const std::vector<std::string> kMasas = [] {
        std::vector<std::string> names;
        for (const auto& masa : masaTable()) names.push_back(masa.name);
        names.push_back(leapMonth().masa.name);
        return names;
    }();
    for (const auto& day : s.days) {
        const NotationSet set = day.set();
        const NotationSet other = set == NotationSet::Y2025 ? NotationSet::Y2026 : NotationSet::Y2025;
        for (auto [field, names] : {std::pair{Field::Rutuvu, &rituNames()}, {Field::Masam, &kMasas},
                                    {Field::Paksham, &kPakshas}, {Field::Kalam, &kalamNames()},
                                    {Field::Sunsign, &rashiNames()}, {Field::Moonsign, &rashiNames()}})
            checkName(out, day, field, day[field], *names, *names);
        for (auto [field, value, names] :
             {std::tuple{Field::Thidi, &day.read.thidi, &tithiNames},
              std::tuple{Field::Nakshatram, &day.read.nakshatram, &nakshatraNames}})
            if (*value)
                for (const auto& part : (*value)->parts) checkName(out, day, field, part.name, names(set), names(other));
        for (auto [field, value, names] : {std::tuple{Field::Yogam, &day.read.yogam, &yogaNames},
                                           std::tuple{Field::Karanam, &day.read.karanam, &karanaNames}}) {
            if (!*value) continue;
            for (const auto& [name, end] : (*value)->ends) checkName(out, day, field, name, names(set), names(other));
            if ((*value)->wholeDayName) checkName(out, day, field, *(*value)->wholeDayName, names(set), names(other));
        }
    }
}

void checkShubha(const DailySequence& s, FindingSink& out) {
    for (const auto& day : s.days) {
        const bool filled = !day[Field::Shubha].empty();
        if (day.set() == NotationSet::Y2025 && !filled) out.add(day, "Shubha empty in a table of the 2025 notation set");
        if (day.set() == NotationSet::Y2026 && filled) out.add(day, "Shubha filled in a table of the 2026 notation set");
    }
}

const std::vector<NotationRule>& notationRules() {
    static const std::vector<NotationRule> rules = {
        {Field::Thidi, [](const Day& d) -> std::string { return d.read.thidi ? "" : "not a transition text of its set"; }},
        {Field::Nakshatram,
         [](const Day& d) -> std::string { return d.read.nakshatram ? "" : "not a transition text of its set"; }},
        {Field::Yogam, [](const Day& d) { return endTimeListProblem(d.read.yogam, 2, true, false); }},
        {Field::Karanam, [](const Day& d) { return endTimeListProblem(d.read.karanam, 3, false, true); }},
        {Field::Varjyam, [](const Day& d) { return rangeListProblem(d.read.varjyam, 2); }},
        // Unlike Varjyam, Amruthkalam holds a single range.
        {Field::Amruthkalam, [](const Day& d) { return rangeListProblem(d.read.amruthkalam, 1); }},
        {Field::Gulika, [](const Day& d) -> std::string {
             if (!d.read.gulika) return "not a range of unpadded clock times";
             return d.read.gulika->end > d.read.gulika->start ? "" : "does not lie inside the day";
         }},
        {Field::Abhijith, [](const Day& d) -> std::string {
             if (!d.read.abhijith.valid()) return orNotTodayProblem(false);
             const auto& r = d.read.abhijith.value;
             return !r || r->end > r->start ? "" : "does not lie inside the day";
         }},
        {Field::Anandadiyoga, [](const Day& d) -> std::string {
             const auto& r = d.read.anandadiyoga;
             if (!r) return "not a range of clock times";
             return r->start < r->end && r->end < 720 ? "" : "not two morning times in order";
         }},
        {Field::Sunrise, [](const Day& d) -> std::string {
             return d.read.sunrise && *d.read.sunrise < 720 ? "" : "not an am clock time";
         }},
        {Field::Sunset, [](const Day& d) -> std::string {
             return d.read.sunset && *d.read.sunset >= 720 ? "" : "not a pm clock time";
         }},
        {Field::Moonrise, [](const Day& d) { return orNotTodayProblem(d.read.moonrise.valid()); }},
        {Field::Moonset, [](const Day& d) { return orNotTodayProblem(d.read.moonset.valid()); }},
        {Field::Festival, [](const Day& d) { return festivalProblem(d[Field::Festival]); }},
    };
    return rules;
}

}  // namespace almanac::check
