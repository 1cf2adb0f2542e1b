#include "almanac/festivals/observance_finders.h"
#include "core/AMPU.h"
#include "core/rules/covered_range.h"

namespace almanac {

std::vector<Observance> moonDayObservances(CoveredMonth month) {
    const MoonDays& marks = AMPU::ampuArray.at(static_cast<std::size_t>(covered_range::yearIndex(month.year)))
                                .at(static_cast<std::size_t>(month.month - 1));
    std::vector<Observance> found;
    auto add = [&](std::optional<int> day, const char* name) {
        if (day) found.push_back({{month.year, month.month, *day}, name, ObservanceKind::MoonDay});
    };
    add(marks.AM, "అమావాస్య");
    add(marks.AM1, "అమావాస్య");
    add(marks.PU, "పౌర్ణమి");
    add(marks.PU1, "పౌర్ణమి");
    return found;
}

}  // namespace almanac
