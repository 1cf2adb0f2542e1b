#pragma once
// The 26 values of one day's record, as the reader of a table reads them
// (the line break of Dhurmuhurth as "<br>", unescaped).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "almanac/astro/civil_date.h"
#include "almanac/daily/daily_sky.h"

namespace almanac::daily {

struct DayRecord {
    std::string date, rutuvu, masam, paksham, kalam, thidi, week, nakshatram, yogam, karanam;
    std::string rahuv, yama, varjyam, gulika, dhurmuhurth, sunrise, sunset, moonrise, moonset;
    std::string sunsign, moonsign, abhijith, amruthkalam, anandadiyoga, shubha, festival;
};

// Element names and values, in the order the record holds them.
std::vector<std::pair<std::string_view, const std::string*>> namedValues(const DayRecord& record);

// The record of a day of the sky's range, in the notation set of its month;
// everything but the Festival value, which comes from the festival lists.
DayRecord dayRecord(const DailySky& sky, CivilDate date);

}  // namespace almanac::daily
