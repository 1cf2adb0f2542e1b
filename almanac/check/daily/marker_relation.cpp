#include "almanac/check/daily/marker_relation.h"

#include <algorithm>

#include "almanac/check/daily/almanac_names.h"
#include "core/AMPU.h"

namespace almanac::check {
namespace {

std::vector<int> markerDays(const MoonDays& entry, MoonMarker marker) {
    std::vector<int> days{marker == MoonMarker::NewMoon ? entry.AM : entry.PU};
    if (const auto& second = marker == MoonMarker::NewMoon ? entry.AM1 : entry.PU1) days.push_back(*second);
    std::sort(days.begin(), days.end());
    return days;
}

std::string list(const std::vector<int>& days) {
    std::string text;
    for (int d : days) text += (text.empty() ? "" : ", ") + std::to_string(d);
    return text.empty() ? "none" : text;
}

}  // namespace

std::vector<MoonSunriseDays> moonSunriseDays(const DailySequence& s) {
    std::vector<MoonSunriseDays> months;
    for (const auto& table : s.tables) {
        const int monthDays = daysInMonth(table.month.year, table.month.month);
        MoonSunriseDays month{table.month, {}, {}};
        int read = 0;
        for (const auto& day : s.days) {
            if (day.table != &table || !day.read.thidi) continue;
            ++read;
            for (const auto& part : day.read.thidi->parts) {
                if (!part.sunriseMark) continue;
                if (part.name == kNewMoonTithi) month.newMoon.push_back(day.date.day);
                if (part.name == fullMoonTithi(day.set())) month.fullMoon.push_back(day.date.day);
            }
        }
        if (table.firstDay == 1 && table.lastDay == monthDays && read == monthDays) months.push_back(month);
    }
    return months;
}

const std::vector<MarkerException>& markerExceptions() {
    static const std::vector<MarkerException> exceptions = {
        {{2025, 2}, MoonMarker::NewMoon, {}, "the new-moon tithi ends at 06:14 on the 28th, before sunrise"},
        {{2025, 12}, MoonMarker::FullMoon, {}, "the full-moon tithi runs from 08:37 on the 4th to 04:43 on the 5th"},
        {{2025, 12}, MoonMarker::NewMoon, {19, 20}, "the new-moon tithi holds the sunrises of the 19th and the 20th"},
    };
    return exceptions;
}

std::vector<Finding> checkMoonMarkers(const std::vector<MoonSunriseDays>& months) {
    std::vector<Finding> findings;
    for (const auto& month : months) {
        const auto& entry = AMPU::ampuArray[month.month.year - 2024][month.month.month - 1];
        for (auto marker : {MoonMarker::NewMoon, MoonMarker::FullMoon}) {
            const auto& sunriseDays = marker == MoonMarker::NewMoon ? month.newMoon : month.fullMoon;
            const auto marked = markerDays(entry, marker);
            const auto exception = std::find_if(markerExceptions().begin(), markerExceptions().end(), [&](const auto& e) {
                return e.month.year == month.month.year && e.month.month == month.month.month && e.marker == marker;
            });
            const bool listed = exception != markerExceptions().end();
            const std::string rule = marker == MoonMarker::NewMoon ? "new-moon markers" : "full-moon markers";
            const std::string what = "markers on " + list(marked) + ", sunrise tithi on " + list(sunriseDays);
            if (sunriseDays == marked && listed)
                findings.push_back({dailyTableName(month.month), 0, rule, "listed exception agrees now: " + what});
            else if (sunriseDays != marked && (!listed || exception->sunriseDays != sunriseDays))
                findings.push_back({dailyTableName(month.month), 0, rule, what});
        }
    }
    return findings;
}

}  // namespace almanac::check
