// The document a month's table is written as, read back with the app's own
// XML reader.
#include <gtest/gtest.h>

#include <string>

#include "almanac/daily/daily_sky.h"
#include "almanac/daily/daily_tables.h"
#include "platform/xml/xml_document.h"

namespace almanac {
namespace {

constexpr const char* kElements[26] = {
    "Date",    "Rutuvu",   "Masam",      "Paksham",     "Kalam",       "Thidi",    "Week",
    "Nakshatram", "Yogam", "Karanam",    "Rahuv",       "Yama",        "Varjyam",  "Gulika",
    "Dhurmuhurth", "Sunrise", "Sunset",  "Moonrise",    "Moonset",     "Sunsign",  "Moonsign",
    "Abhijith", "Amruthkalam", "Anandadiyoga", "Shubha", "Festival"};

// Festival values as the festival lists give them: none on most days.
std::string festivalOnThe14th(CivilDate date) { return date.day == 14 ? "మకర సంక్రాంతి , భోగి" : ""; }

struct Table {
    CoveredMonth month;
    int records;
};

TEST(DailyTableDocument, HoldsOneRecordOfTheTwentySixElementsPerDay) {
    for (const Table& t : {Table{{2025, 2}, 28}, Table{{2026, 1}, 31}}) {
        SCOPED_TRACE(t.month.year * 100 + t.month.month);
        const daily::DailySky sky({t.month.year, t.month.month, 1}, {t.month.year, t.month.month, t.records});
        const std::string xml = dailyTableXml(sky, t.month, festivalOnThe14th);
        EXPECT_EQ(xml.rfind("<level x=\"325\" y=\"100\">\n", 0), 0u) << "no declaration, the root first";
        EXPECT_EQ(xml, dailyTableXml(sky, t.month, festivalOnThe14th)) << "the same text on every run";

        const platform::XmlDocument doc(xml);
        const platform::XmlElement level = doc.root();
        EXPECT_EQ(level.name(), "level");
        ASSERT_EQ(level.childCount(), static_cast<std::size_t>(t.records));
        for (int i = 0; i < t.records; ++i) {
            const platform::XmlElement record = level.child(static_cast<std::size_t>(i));
            EXPECT_EQ(record.name(), "record");
            ASSERT_EQ(record.childCount(), 26u);
            for (std::size_t e = 0; e < 26; ++e) EXPECT_EQ(record.child(e).name(), kElements[e]);
            EXPECT_EQ(record.value("Date"), std::to_string(i + 1));
            EXPECT_EQ(record.value("Festival"), festivalOnThe14th({t.month.year, t.month.month, i + 1}));
        }
    }
}

TEST(DailyTableDocument, StoresTheLineBreakEscapedAndBlanksThatReadEmpty) {
    const daily::DailySky sky({2026, 1, 1}, {2026, 1, 31});
    const std::string xml = dailyTableXml(sky, {2026, 1}, festivalOnThe14th);
    EXPECT_EQ(xml.find("<br>"), std::string::npos);
    EXPECT_EQ(xml.find("<br/>"), std::string::npos);
    const platform::XmlDocument doc(xml);
    // 5 January 2026 is a Monday: two durmuhurtham spans.
    const platform::XmlElement monday = doc.root().child(std::size_t{4});
    EXPECT_EQ(monday.value("Week"), "సోమ(ఇందు)వారం");
    EXPECT_EQ(monday.value("Dhurmuhurth"), "ప|| 12-24ల 01-12<br> ప|| 02-46ల 03-34");
    EXPECT_EQ(monday.value("Yama"), "ఉ|| 10-30ల 11-30");
    for (std::size_t i = 0; i < 31; ++i) EXPECT_EQ(doc.root().child(i).value("Shubha"), "");
    EXPECT_NE(xml.find("<Shubha> </Shubha>"), std::string::npos);
}

TEST(DailyTableDocument, Writes2025TablesWithTheirOwnNotation) {
    const daily::DailySky sky({2025, 1, 1}, {2025, 1, 31});
    const platform::XmlDocument doc(dailyTableXml(sky, {2025, 1}, festivalOnThe14th));
    const platform::XmlElement newYear = doc.root().child(std::size_t{0});
    EXPECT_EQ(newYear.value("Week"), "బుధ(సౌమ్య)వారం");  // 1 January 2025 is a Wednesday
    EXPECT_EQ(newYear.value("Abhijith"), "ఈరోజు లేదు");
    for (std::size_t i = 0; i < 31; ++i) {
        const platform::XmlElement r = doc.root().child(i);
        EXPECT_FALSE(r.value("Shubha").empty());
        EXPECT_EQ(r.value("Karanam").find("భద్ర"), std::string::npos);
        EXPECT_EQ(r.value("Thidi").find("పూర్ణిమ"), std::string::npos);
    }
}

}  // namespace
}  // namespace almanac
