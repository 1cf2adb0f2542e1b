#include "almanac/daily/daily_tables.h"

#include "almanac/daily/daily_sky.h"
#include "almanac/documents/text_files.h"
#include "almanac/daily/day_record.h"
#include "almanac/festivals/festival_lists.h"

namespace almanac {
namespace {

// Only "<br>" occurs, but any markup character would be kept as text.
std::string escaped(const std::string& value) {
    std::string text;
    for (char c : value) {
        switch (c) {
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            default: text += c;
        }
    }
    return text;
}

void appendRecord(std::string& xml, const daily::DayRecord& record) {
    xml += "  <record>\n";
    for (const auto& [element, value] : daily::namedValues(record)) {
        // An empty value is stored as one blank, which reads as the empty text.
        const std::string text = value->empty() ? " " : escaped(*value);
        xml += "    <" + std::string(element) + ">" + text + "</" + std::string(element) + ">\n";
    }
    xml += "  </record>\n";
}

}  // namespace

std::string dailyTableXml(const daily::DailySky& sky, CoveredMonth month, const FestivalSource& festivalOf) {
    std::string xml = "<level x=\"325\" y=\"100\">\n";
    for (int day = 1; day <= daysInMonth(month.year, month.month); ++day) {
        const CivilDate date{month.year, month.month, day};
        daily::DayRecord record = daily::dayRecord(sky, date);
        record.festival = festivalOf(date);
        appendRecord(xml, record);
    }
    xml += "</level>\n";
    return xml;
}

std::string dailyTableXml(CoveredMonth month) { return dailyTableXml(daily::coveredSky(), month, festivalField); }

void writeDailyTables(const std::filesystem::path& monthsDir) {
    for (const CoveredMonth& month : coveredMonths())
        writeTextFile(monthsDir / (dailyTableName(month) + ".xml"), dailyTableXml(month));
}

}  // namespace almanac
