#include "core/pages/screen_pages.h"

std::string FestivalPage(const CalendarDocument& festivalList) {
    return "<html><head><meta name='viewport' content='width=570; user-scalable=no' /></head><body align='left' "
           "style=' width:100 % ; height:100 % ; margin: 0; padding: 0' >" +
           festivalList.record(0).markup() + "</body></html>";
}

std::string ForecastPage(const CalendarDocument& forecast) {
    std::string page =
        "<html><head><meta name='viewport' content='width=590; user-scalable=no' /></head><body align='justify' "
        "style=' width:100 % ; height:100 % ; margin: 0; padding: 0;background-color:#EFEAE7' >"
        "<br><span style='line-height: 160%;'>";
    for (std::size_t i = 0; forecast.record(i).exists(); ++i) page += forecast.record(i).markup();
    return page + "</span><br><br><br></body></html>";
}
