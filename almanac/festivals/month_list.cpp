#include "almanac/festivals/month_list.h"

#include <algorithm>
#include <stdexcept>

namespace almanac {
namespace {

bool shortOfSize(const MonthList& list) {
    return static_cast<int>(list.size()) < kMinListDays || lineCount(list) < kMinListLines;
}

std::string sizeOf(const MonthList& list) {
    return std::to_string(list.size()) + " days, " + std::to_string(lineCount(list)) + " lines";
}

ListDay& dayOf(MonthList& list, int day) {
    auto it = std::lower_bound(list.begin(), list.end(), day, [](const ListDay& d, int n) { return d.day < n; });
    if (it == list.end() || it->day != day) it = list.insert(it, ListDay{day, {}});
    return *it;
}

bool withinLimits(const MonthList& list) {
    if (static_cast<int>(list.size()) > kMaxListDays || lineCount(list) > kMaxListLines) return false;
    return std::all_of(list.begin(), list.end(), [](const ListDay& d) {
        return static_cast<int>(d.names.size()) <= kMaxNamesPerDay && lineCount(d) <= kMaxLinesPerDay;
    });
}

}  // namespace

int namesPerLine(const ListDay& day) {
    constexpr int kShortLine = 2;
    return static_cast<int>(day.names.size()) > kShortLine * kMaxLinesPerDay ? kMaxNamesPerLine : kShortLine;
}

int lineCount(const ListDay& day) {
    const int perLine = namesPerLine(day);
    return (static_cast<int>(day.names.size()) + perLine - 1) / perLine;
}

int lineCount(const MonthList& list) {
    int lines = 0;
    for (const ListDay& d : list) lines += lineCount(d);
    return lines;
}

MonthList monthList(std::string_view monthName, const std::vector<Observance>& observances,
                    const std::vector<Observance>& commemorations) {
    MonthList list;
    for (const Observance& o : observances) dayOf(list, o.date.day).names.push_back(o.name);
    if (!withinLimits(list))
        throw std::runtime_error(std::string(monthName) + ": the observances overflow the list (" + sizeOf(list) + ")");
    for (const Observance& c : commemorations) {
        if (!shortOfSize(list)) break;
        MonthList wider = list;
        const bool newDay =
            std::none_of(list.begin(), list.end(), [&](const ListDay& d) { return d.day == c.date.day; });
        dayOf(wider, c.date.day).names.push_back(c.name);
        // Take a commemoration only where it adds a day or a line the month lacks.
        const bool helps = (newDay && static_cast<int>(list.size()) < kMinListDays) ||
                           (lineCount(wider) > lineCount(list) && lineCount(list) < kMinListLines);
        if (helps && withinLimits(wider)) list = std::move(wider);
    }
    if (shortOfSize(list))
        throw std::runtime_error(std::string(monthName) + ": too few observances for a list (" + sizeOf(list) + ")");
    return list;
}

}  // namespace almanac
