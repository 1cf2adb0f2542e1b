#include "almanac/check/daily/sign_rules.h"

#include <map>

#include "almanac/check/daily/almanac_names.h"

namespace almanac::check {
namespace {

// Calls step(i, changed) for each day that follows a day, when both signs are names of the list.
template <class Step>
void forEachSignStep(const DailySequence& s, Field field, FindingSink& out, Step step) {
    for (std::size_t i = 1; i < s.days.size(); ++i) {
        const auto before = indexIn(rashiNames(), s.days[i - 1][field]);
        const auto now = indexIn(rashiNames(), s.days[i][field]);
        if (!s.continues(i) || !before || !now) continue;
        if (*now != *before && *now != (*before + 1) % 12)
            out.add(s.days[i], std::string(fieldName(field)) + " \"" + s.days[i][field] + "\" after \"" +
                                   s.days[i - 1][field] + "\" is not the next sign");
        step(i, *now != *before);
    }
}

}  // namespace

void checkSunsign(const DailySequence& s, FindingSink& out) {
    constexpr int kFirstChangeDay = 13, kLastChangeDay = 18;
    std::map<const DailyTable*, int> changes;
    forEachSignStep(s, Field::Sunsign, out, [&](std::size_t i, bool changed) {
        if (!changed) return;
        const auto& day = s.days[i];
        ++changes[day.table];
        if (day.date.day < kFirstChangeDay || day.date.day > kLastChangeDay)
            out.add(day, "the sun's sign changes outside the 13th to the 18th");
    });
    // A whole month read back has exactly one change.
    for (const auto& table : s.tables) {
        const int monthDays = daysInMonth(table.month.year, table.month.month);
        if (table.firstDay != 1 || table.lastDay != monthDays) continue;
        int read = 0;
        for (const auto& day : s.days) read += day.table == &table;
        if (read == monthDays && changes[&table] != 1)
            out.add(table, "the sun's sign changes " + std::to_string(changes[&table]) + " times");
    }
}

void checkMoonsign(const DailySequence& s, FindingSink& out) {
    constexpr int kShortestRun = 2, kLongestRun = 3;
    // A run of days with one sign; it is whole only when a change opens and closes it.
    std::size_t runStart = 0;
    bool openedByChange = false;
    auto closeRun = [&](std::size_t end, bool closedByChange) {
        const int length = static_cast<int>(end - runStart);
        const bool whole = openedByChange && closedByChange;
        if (length > kLongestRun || (whole && length < kShortestRun))
            out.add(s.days[runStart], "the moon stays " + std::to_string(length) + (length == 1 ? " day" : " days") + " in \"" +
                                          s.days[runStart][Field::Moonsign] + "\"");
    };
    for (std::size_t i = 1; i <= s.days.size(); ++i) {
        const bool broken = i == s.days.size() || !s.continues(i) || !indexIn(rashiNames(), s.days[i][Field::Moonsign]) ||
                            !indexIn(rashiNames(), s.days[i - 1][Field::Moonsign]);
        if (broken) {
            closeRun(i, false);
            runStart = i;
            openedByChange = false;
        } else if (s.days[i][Field::Moonsign] != s.days[i - 1][Field::Moonsign]) {
            closeRun(i, true);
            runStart = i;
            openedByChange = true;
        }
    }
    forEachSignStep(s, Field::Moonsign, out, [](std::size_t, bool) {});
}

}  // namespace almanac::check
