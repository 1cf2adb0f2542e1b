#pragma once
// The days of the committed daily tables, December 2024 to December 2026,
// with the values the accuracy tests read.
#include <filesystem>
#include <string>
#include <vector>

#include "almanac/check/daily/day_record_values.h"
#include "tests/almanac/accuracy/reference_time.h"

namespace accuracy {

struct TableDay {
    Date date;
    almanac::check::NotationSet set;
    std::string sunrise;
    std::string sunset;
    std::string thidi;
    std::string nakshatram;
    std::string yogam;
};

struct DailyTables {
    std::vector<TableDay> days;         // in date order
    std::vector<std::string> problems;  // missing tables, records out of place
};

// Reads root/Months/<Month>_<year>.xml for every covered month.
DailyTables readDailyTables(const std::filesystem::path& root);

// "5 Mar 2025", for failure messages.
std::string describe(Date date);

}  // namespace accuracy
