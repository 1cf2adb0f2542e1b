// The day panel's pages compared whole with pages put together from their
// items, for small records that hold the awkward cases: padded values, an
// escaped line break, blank-only and missing fields.
#include "core/pages/day_panel_pages.h"

#include <gtest/gtest.h>

#include "platform/xml/xml_document.h"
#include "tests/core/support/expected_pages.h"

namespace {

constexpr const char* fixture = R"(<level x="325" y="100">
  <record>
    <Date>5</Date>
    <Rutuvu>వసంత</Rutuvu>
    <Masam>  చైత్ర  </Masam>
    <Paksham>శుక్లపక్షం</Paksham>
    <Kalam>ఎండాకాలం</Kalam>
    <Thidi>అష్టమి 10-41 am ☀నవమి ప్రారం||</Thidi>
    <Week>సోమ(ఇందు)వారం</Week>
    <Nakshatram>☀పుష్యమి 02-12 pm</Nakshatram>
    <Yogam>శూల 09:15pm</Yogam>
    <Karanam>	 బవ 10:41am కౌలవ 11:19pm</Karanam>
    <Rahuv>ఉ|| 07-30ల 09-00</Rahuv>
    <Yama>ఉ|| 10-30ల 12-00</Yama>
    <Varjyam>11:02pm – 12:40am</Varjyam>
    <Gulika>1:30pm – 3:00pm</Gulika>
    <Dhurmuhurth>మ|| 12-24ల 01-12&lt;br&gt;మ|| 02-48ల 03-36</Dhurmuhurth>
    <Sunrise>05:52am</Sunrise>
    <Sunset>06:31pm</Sunset>
    <Moonrise>1:02pm</Moonrise>
    <Moonset>2:10am</Moonset>
    <Sunsign>మీనం</Sunsign>
    <Moonsign>కర్కాటకం</Moonsign>
    <Abhijith>11:48am – 12:36pm</Abhijith>
    <Amruthkalam>NONE</Amruthkalam>
    <Anandadiyoga>04:10am – 04:58am</Anandadiyoga>
    <Shubha>ఉ. 09:00ల 10:00, నవమి మంచిది</Shubha>
    <Festival>శ్రీరామ నవమి</Festival>
  </record>
  <record>
    <Paksham>కృష్ణపక్షం</Paksham>
    <Masam>వైశాఖ</Masam>
    <Rutuvu>వసంత</Rutuvu>
    <Kalam>ఎండాకాలం</Kalam>
    <Thidi>☀పాడ్యమి</Thidi>
    <Shubha>  </Shubha>
    <Festival>   </Festival>
  </record>
  <record>
    <Date>7</Date>
  </record>
</level>)";

struct RecordCase {
    const char* what;
    std::size_t index;
    expected::Values values;
};

const RecordCase records[] = {
    {"a full record",
     0,
     {{"Rutuvu", "వసంత"},
      {"Masam", "చైత్ర"},
      {"Paksham", "శుక్లపక్షం"},
      {"Kalam", "ఎండాకాలం"},
      {"Thidi", "అష్టమి 10-41 am ☀నవమి ప్రారం||"},
      {"Nakshatram", "☀పుష్యమి 02-12 pm"},
      {"Yogam", "శూల 09:15pm"},
      {"Karanam", "బవ 10:41am కౌలవ 11:19pm"},
      {"Rahuv", "ఉ|| 07-30ల 09-00"},
      {"Yama", "ఉ|| 10-30ల 12-00"},
      {"Varjyam", "11:02pm – 12:40am"},
      {"Dhurmuhurth", "మ|| 12-24ల 01-12<br>మ|| 02-48ల 03-36"},
      {"Sunrise", "05:52am"},
      {"Sunset", "06:31pm"},
      {"Shubha", "ఉ. 09:00ల 10:00, నవమి మంచిది"},
      {"Festival", "శ్రీరామ నవమి"}}},
    {"blank-only Shubha and Festival, most fields missing",
     1,
     {{"Paksham", "కృష్ణపక్షం"}, {"Masam", "వైశాఖ"}, {"Rutuvu", "వసంత"}, {"Kalam", "ఎండాకాలం"}, {"Thidi", "☀పాడ్యమి"}}},
    {"every shown field missing", 2, {}},
};

const std::string monthName = "ఏప్రిల్";
const std::string ayana = "ఉత్తరాయణం";

class DayPanelPages : public ::testing::Test {
protected:
    platform::XmlDocument document{fixture};
    platform::XmlElement record(std::size_t index) const { return document.root().child(index); }
};

TEST_F(DayPanelPages, MatchTheirItemsWholeInBothSets) {
    const DateLine date{monthName, 5, 2025, ayana};
    for (const auto& c : records) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(headingStripPage(record(c.index), DayPanelTemplates::dayTap),
                  expected::headingStrip(c.values, expected::Set::dayTap));
        EXPECT_EQ(headingStripPage(record(c.index), DayPanelTemplates::tabReturn),
                  expected::headingStrip(c.values, expected::Set::tabReturn));
        EXPECT_EQ(shubhaStripPage(record(c.index)), expected::shubhaStrip(c.values));
        EXPECT_EQ(mainPanelPage(record(c.index), date, DayPanelTemplates::dayTap),
                  expected::mainPanel(c.values, monthName, 5, 2025, ayana, expected::Set::dayTap));
        EXPECT_EQ(mainPanelPage(record(c.index), date, DayPanelTemplates::tabReturn),
                  expected::mainPanel(c.values, monthName, 5, 2025, ayana, expected::Set::tabReturn));
    }
}

TEST_F(DayPanelPages, ValuesGoInUnescapedAndTrimmed) {
    const std::string page = mainPanelPage(record(0), {monthName, 5, 2025, ayana}, DayPanelTemplates::dayTap);
    // The stored escaped line break becomes a real tag between the two spans.
    EXPECT_NE(page.find("01-12<br>మ|| 02-48"), std::string::npos);
    EXPECT_EQ(page.find("&lt;"), std::string::npos);
    // A value stored with a tab and a blank before it shows none of them.
    EXPECT_NE(page.find(": &nbsp;బవ 10:41am"), std::string::npos);
    // No leading zero on the day; dashes between the date's parts.
    EXPECT_NE(page.find(">ఏప్రిల్-5-2025-ఉత్తరాయణం<br></div>"), std::string::npos);
}

TEST_F(DayPanelPages, EmptyFestivalLeavesOnlyTheFrame) {
    const DateLine date{monthName, 6, 2025, ayana};
    const std::string festivalLine = "<div style='color:#0F1970;font-weight:bold;margin-top:7px;text-align:center;'>";
    EXPECT_NE(mainPanelPage(record(1), date, DayPanelTemplates::dayTap).find(festivalLine + "* &nbsp; &nbsp; *<br><br></div>"),
              std::string::npos);
    EXPECT_NE(mainPanelPage(record(1), date, DayPanelTemplates::tabReturn).find(festivalLine + "<br><br></div>"),
              std::string::npos);
}

TEST_F(DayPanelPages, EmptyShubhaShowsTheStripWithoutText) {
    const std::string page = shubhaStripPage(record(1));
    EXPECT_NE(page.find("background-color:#E43612'></div>"), std::string::npos);
}

TEST_F(DayPanelPages, ViewportWidthsTellTheSetsApart) {
    EXPECT_NE(headingStripPage(record(0), DayPanelTemplates::dayTap).find("width=400;"), std::string::npos);
    EXPECT_NE(headingStripPage(record(0), DayPanelTemplates::tabReturn).find("width=580;"), std::string::npos);
    EXPECT_EQ(mainPanelPage(record(0), {monthName, 5, 2025, ayana}, DayPanelTemplates::tabReturn).find("* &nbsp;"),
              std::string::npos);
}

}  // namespace
