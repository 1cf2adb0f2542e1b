#pragma once
// Every tithi over a span of civil days, each with the lunar month it lies in.
#include <vector>

#include "almanac/astro/civil_date.h"
#include "almanac/festivals/lunar_month.h"

namespace almanac {

struct TithiSpan {
    int tithi;     // 0..29
    double start;  // JD UT
    double end;    // JD UT
    LunarMonth month;
    int monthNumber;  // counts the lunar months of the calendar from 0
};

class LunarCalendar {
public:
    // Whole lunar months covering every instant of the civil days [first, last].
    LunarCalendar(CivilDate first, CivilDate last);
    const std::vector<TithiSpan>& spans() const { return spans_; }
    // The tithi current at the instant; throws std::out_of_range outside the calendar.
    const TithiSpan& tithiAt(double jdUt) const;

private:
    std::vector<TithiSpan> spans_;
};

}  // namespace almanac
