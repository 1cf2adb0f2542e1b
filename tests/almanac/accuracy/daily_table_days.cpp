#include "tests/almanac/accuracy/daily_table_days.h"

#include <stdexcept>

#include "almanac/check/daily/almanac_names.h"
#include "almanac/documents/covered_months.h"
#include "almanac/documents/text_files.h"
#include "platform/xml/xml_document.h"

namespace accuracy {

namespace {

void readMonth(const std::filesystem::path& root, int year, int month, DailyTables& tables) {
    const std::string name = almanac::dailyTableName({year, month});
    try {
        const platform::XmlDocument document(almanac::readTextFile(root / "Months" / (name + ".xml")));
        const platform::XmlElement level = document.root();
        const int days = daysInMonth(year, month);
        if (static_cast<int>(level.childCount()) != days) {
            tables.problems.push_back(name + " holds " + std::to_string(level.childCount()) + " records for " +
                                      std::to_string(days) + " days");
            return;
        }
        for (int day = 1; day <= days; ++day) {
            const platform::XmlElement record = level.child(static_cast<std::size_t>(day - 1));
            if (record.value("Date") != std::to_string(day))
                tables.problems.push_back(name + " record " + std::to_string(day) + " has Date \"" +
                                          record.value("Date") + "\"");
            tables.days.push_back({{year, month, day},
                                   almanac::check::notationSetOf(year),
                                   record.value("Sunrise"),
                                   record.value("Sunset"),
                                   record.value("Thidi"),
                                   record.value("Nakshatram"),
                                   record.value("Yogam")});
        }
    } catch (const std::exception& e) {
        tables.problems.push_back(name + ": " + e.what());
    }
}

}  // namespace

DailyTables readDailyTables(const std::filesystem::path& root) {
    DailyTables tables;
    readMonth(root, 2024, 12, tables);
    for (int year : {2025, 2026})
        for (int month = 1; month <= 12; ++month) readMonth(root, year, month, tables);
    return tables;
}

std::string describe(Date date) {
    static constexpr const char* kShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return std::to_string(date.day) + " " + kShort[date.month - 1] + " " + std::to_string(date.year);
}

}  // namespace accuracy
