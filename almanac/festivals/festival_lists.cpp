#include "almanac/festivals/festival_lists.h"

#include <algorithm>
#include <stdexcept>

#include "almanac/documents/text_files.h"
#include "almanac/festivals/festival_field.h"
#include "almanac/festivals/list_document.h"
#include "almanac/festivals/month_lists.h"
#include "almanac/festivals/observance_calendar.h"

namespace almanac {
namespace {

std::size_t indexOf(CoveredMonth month) {
    const auto& months = coveredMonths();
    for (std::size_t i = 0; i < months.size(); ++i)
        if (months[i].year == month.year && months[i].month == month.month) return i;
    throw std::out_of_range("month outside the covered range");
}

const std::vector<MonthList>& allMonthLists() {
    static const std::vector<MonthList> lists = [] {
        const ObservanceCalendar& calendar = observanceCalendar();
        std::vector<MonthList> built;
        for (CoveredMonth m : coveredMonths())
            built.push_back(monthList(festivalListName(m), calendar.observancesIn(m), calendar.commemorationsIn(m)));
        return built;
    }();
    return lists;
}

}  // namespace

const MonthList& coveredMonthList(CoveredMonth month) { return allMonthLists()[indexOf(month)]; }

std::string festivalListXml(CoveredMonth month) { return festivalListDocument(coveredMonthList(month)); }

void writeFestivalLists(const std::filesystem::path& monthsDir) {
    for (CoveredMonth m : coveredMonths())
        writeTextFile(monthsDir / (festivalListName(m) + ".xml"), festivalListXml(m));
}

std::string festivalField(CivilDate date) {
    const auto& months = coveredMonths();
    const bool covered = std::any_of(months.begin(), months.end(),
                                     [&](CoveredMonth m) { return m.year == date.year && m.month == date.month; });
    if (!covered) return "";
    for (const ListDay& day : coveredMonthList({date.year, date.month}))
        if (day.day == date.day) return festivalFieldOf(day);
    return "";
}

}  // namespace almanac
