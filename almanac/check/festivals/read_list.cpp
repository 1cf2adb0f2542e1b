#include "almanac/check/festivals/read_list.h"

#include <algorithm>

#include "almanac/astro/civil_date.h"
#include "almanac/check/festivals/list_container.h"

namespace almanac::check {

ReadList readList(const ListMonth& month, std::string_view xml) {
    ReadList list{&month, 0, {}, {}, {}, false};
    ListContainer container = readListContainer(month.document, xml);
    list.findings = std::move(container.findings);
    list.containerBroken = std::any_of(list.findings.begin(), list.findings.end(),
                                       [](const FestivalFinding& f) { return f.rule == "container"; });
    if (list.containerBroken) {
        // The lines of a broken container are not read: its form says enough.
        std::erase_if(list.findings, [](const FestivalFinding& f) { return f.rule != "container"; });
        return list;
    }
    list.sourceLines = static_cast<int>(container.lines.size());
    const int days = daysInMonth(month.year, month.month);
    for (const RecordLine& source : container.lines) {
        int day = 0;
        if (source.text.size() >= 2) day = (source.text[0] - '0') * 10 + (source.text[1] - '0');
        const LineFault fault = [&](const char* rule, std::string text) {
            list.findings.push_back({month.document, day >= 1 && day <= 31 ? day : 0, rule, std::move(text)});
        };
        if (auto line = parseListLine(source.text, days, fault)) {
            auto& dayNames = list.names[line->day];
            dayNames.insert(dayNames.end(), line->names.begin(), line->names.end());
            list.lines.push_back(std::move(*line));
        }
    }
    return list;
}

}  // namespace almanac::check
