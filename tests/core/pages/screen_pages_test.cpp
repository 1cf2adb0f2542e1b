// The Festivals and Rashiphalam pages: the record goes in as markup with its
// own tags, and nothing of the document around it.
#include "core/pages/screen_pages.h"

#include <gtest/gtest.h>

#include "platform/xml/xml_document.h"

namespace {

constexpr const char* festivalList = "<level x=\"325\" y=\"100\">\n<record>\n"
                                     "01  \tనూతన సంవత్సరం<br></br>\n"
                                     "14  \tభోగి , మకర సంక్రాంతి ,<br></br>\n"
                                     "14\t\t ప్రదోష వ్రతం<br></br>\n"
                                     "</record>\n<record>second record</record>\n</level>";

constexpr const char* forecast = "<level x=\"325\" y=\"100\"><record>"
                                 "<span style=\"font-size:20;\"><b>2025 - మేషరాశి ఫలితములు</b></span><br></br>"
                                 "<br></br><span style=\"font-size:16;\">అశ్వని 1, 2, 3, 4 పాదములు (చూ, చే, చో, లా)</span>"
                                 "<br></br><br></br>2025 జనవరి - మంచి కాలం."
                                 "</record><record>and another</record></level>";

const std::string festivalOpening =
    "<html><head><meta name='viewport' content='width=570; user-scalable=no' /></head><body align='left' style=' width:100 % ; height:100 % ; margin: 0; padding: 0' >";
const std::string forecastOpening =
    "<html><head><meta name='viewport' content='width=590; user-scalable=no' /></head><body align='justify' style=' width:100 % ; height:100 % ; margin: 0; padding: 0;background-color:#EFEAE7' >";

// The record's markup as the reader writes it.
std::string recordMarkup(const char* text, std::size_t index) {
    const platform::XmlDocument document(text);
    return document.root().child(index).markup();
}

TEST(FestivalPage, HoldsTheFirstRecordWithItsTags) {
    const CalendarDocument list(festivalList);
    list.build();
    const std::string page = FestivalPage(list);
    EXPECT_EQ(page, festivalOpening + recordMarkup(festivalList, 0) + "</body></html>");
    EXPECT_NE(page.find("<record>01  \tనూతన సంవత్సరం<br/>"), std::string::npos);
    EXPECT_EQ(page.find("second record"), std::string::npos);
    EXPECT_EQ(page.find("level"), std::string::npos);
}

TEST(ForecastPage, HoldsEveryRecordBetweenItsFrame) {
    const CalendarDocument document(forecast);
    document.build();
    const std::string page = ForecastPage(document);
    EXPECT_EQ(page, forecastOpening + "<br>" + "<span style='line-height: 160%;'>" + recordMarkup(forecast, 0) +
                        recordMarkup(forecast, 1) + "</span>" + "<br><br><br>" + "</body></html>");
    EXPECT_NE(page.find("<span style=\"font-size:20;\"><b>2025 - మేషరాశి ఫలితములు</b></span><br/>"),
              std::string::npos);
}

TEST(ScreenPages, BrokenDocumentGivesAnEmptyFrameNotACrash) {
    const CalendarDocument broken("<level><record>unclosed");
    broken.build();
    EXPECT_EQ(FestivalPage(broken), festivalOpening + "</body></html>");
}

}  // namespace
