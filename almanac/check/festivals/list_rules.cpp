// The rules over a whole list: order, sizes, content and the relations to
// the month grid's marker tables.
#include <algorithm>
#include <set>

#include "almanac/check/festivals/read_list.h"

namespace almanac::check {
namespace {

constexpr int kMinDays = 17, kMaxDays = 25;
constexpr int kMinLines = 22, kMaxLines = 36;
constexpr int kMaxLinesPerDay = 4;
constexpr int kMaxNamesPerDay = 9;
constexpr int kMaxNamesPerLine = 3;
// One sankramanam a month; the sun enters a nakshatra every 13.5 days or so.
constexpr int kMinKartheStarts = 2, kMaxKartheStarts = 3;

void report(const ReadList& list, FestivalFindings& out, int day, const char* rule, std::string text) {
    out.push_back({list.month->document, day, rule, std::move(text)});
}

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

int namesEnding(const ReadList& list, std::string_view end) {
    int n = 0;
    for (const auto& [day, names] : list.names)
        n += static_cast<int>(
            std::count_if(names.begin(), names.end(), [&](const std::string& s) { return endsWith(s, end); }));
    return n;
}

void checkDayOrder(const ReadList& list, FestivalFindings& out) {
    std::set<int> finished;
    for (std::size_t i = 1; i < list.lines.size(); ++i) {
        const int before = list.lines[i - 1].day, day = list.lines[i].day;
        if (day == before) continue;
        finished.insert(before);
        if (day < before || finished.count(day))
            report(list, out, day, "day-order", "day " + std::to_string(day) + " after day " + std::to_string(before));
    }
}

void checkGapKind(const ReadList& list, FestivalFindings& out) {
    for (std::size_t i = 0; i < list.lines.size(); ++i) {
        const bool continues = i > 0 && list.lines[i - 1].day == list.lines[i].day;
        if (list.lines[i].gap == ListLine::Malformed) continue;  // rule "gap" said it
        if ((list.lines[i].gap == ListLine::Opening) == continues)
            report(list, out, list.lines[i].day, "line-kind",
                   continues ? "a day's further line takes the continuation gap"
                             : "a day's first line takes the opening gap");
    }
}

void checkCarriedSeparators(const ReadList& list, FestivalFindings& out) {
    for (std::size_t i = 0; i < list.lines.size(); ++i) {
        const bool continued = i + 1 < list.lines.size() && list.lines[i + 1].day == list.lines[i].day;
        if (list.lines[i].carriesSeparator && !continued)
            report(list, out, list.lines[i].day, "carry-over", "a day's last line ends with its last name, not \" ,\"");
    }
}

void checkListSize(const ReadList& list, FestivalFindings& out) {
    const int days = static_cast<int>(list.names.size());
    const int lines = list.sourceLines;
    if (days < kMinDays || days > kMaxDays || lines < kMinLines || lines > kMaxLines)
        report(list, out, 0, "list-size",
               std::to_string(days) + " days in " + std::to_string(lines) +
                   " lines; a list has 17 to 25 days in 22 to 36 lines");
}

void checkDaySize(const ReadList& list, FestivalFindings& out) {
    std::map<int, int> lines;
    for (const ListLine& line : list.lines) ++lines[line.day];
    for (const auto& [day, names] : list.names) {
        const int n = static_cast<int>(names.size());
        if (lines[day] > kMaxLinesPerDay || n < 1 || n > kMaxNamesPerDay)
            report(list, out, day, "day-size",
                   std::to_string(lines[day]) + " lines and " + std::to_string(n) +
                       " names; a day takes 1 to 4 lines and 1 to 9 names");
    }
}

void checkLineSize(const ReadList& list, FestivalFindings& out) {
    for (const ListLine& line : list.lines)
        if (static_cast<int>(line.names.size()) > kMaxNamesPerLine)
            report(list, out, line.day, "line-size", std::to_string(line.names.size()) + " names on a line, at most 3");
}

void checkFestivalDays(const ReadList& list, FestivalFindings& out) {
    for (int day : list.month->festivalDays)
        if (!list.names.count(day))
            report(list, out, day, "festival-days", "a festival day of the month grid without a line");
}

void checkMoonDays(const ReadList& list, FestivalFindings& out) {
    auto require = [&](const std::vector<int>& days, const std::string& name) {
        for (int day : days) {
            const auto it = list.names.find(day);
            if (it == list.names.end() || std::find(it->second.begin(), it->second.end(), name) == it->second.end())
                report(list, out, day, "moon-days",
                       "the month grid marks the day, and its lines do not name \"" + name + "\"");
        }
    };
    require(list.month->newMoonDays, "అమావాస్య");
    require(list.month->fullMoonDays, "పౌర్ణమి");
}

void checkSankramanam(const ReadList& list, FestivalFindings& out) {
    const int n = namesEnding(list, " సంక్రమణం");
    if (n != 1)
        report(list, out, 0, "sankramanam", std::to_string(n) + " sankramanams; the sun enters one sign a month");
}

void checkKartheStarts(const ReadList& list, FestivalFindings& out) {
    const int n = namesEnding(list, " కార్తె ప్రారంభం");
    if (n < kMinKartheStarts || n > kMaxKartheStarts)
        report(list, out, 0, "karthe", std::to_string(n) + " karthe starts; a month holds two or three");
}

}  // namespace

const std::vector<ListRuleCheck>& listRuleChecks() {
    static const std::vector<ListRuleCheck> checks = {
        {{"day-order", "lines stand in ascending order of day, a day's lines together"}, checkDayOrder},
        {{"line-kind", "a day's first line opens with two blanks and a tab, its further lines with two tabs"},
         checkGapKind},
        {{"carry-over", "only a line that its day's next line continues ends with \" ,\""}, checkCarriedSeparators},
        {{"list-size", "17 to 25 days in 22 to 36 lines"}, checkListSize},
        {{"day-size", "a day takes 1 to 4 lines and 1 to 9 names"}, checkDaySize},
        {{"line-size", "at most three names a line"}, checkLineSize},
        {{"festival-days", "every festival day of festArray has a line"}, checkFestivalDays},
        {{"moon-days", "AM and AM1 days name \"అమావాస్య\", PU and PU1 days \"పౌర్ణమి\""}, checkMoonDays},
        {{"sankramanam", "one sankramanam a month"}, checkSankramanam},
        {{"karthe", "two or three karthe starts a month"}, checkKartheStarts},
    };
    return checks;
}

}  // namespace almanac::check
