#include "core/pages/day_panel_pages.h"

#include <array>

namespace {

struct PanelRow {
    std::string_view label;
    std::string_view valuePrefix;
    std::string_view field;
};

// The limbs of the day, then the periods to avoid.
constexpr std::array<PanelRow, 4> limbRows{{
    {"తిథి ", ": &nbsp;", "Thidi"},
    {"నక్షత్రం ", ": &nbsp;", "Nakshatram"},
    {"యోగం ", ": &nbsp;", "Yogam"},
    {"కరణం ", ": &nbsp;", "Karanam"},
}};
constexpr std::array<PanelRow, 4> periodRows{{
    {"రాహుకాలం", ":&nbsp;", "Rahuv"},
    {"యమగండము", ":&nbsp;", "Yama"},
    {"వర్జ్యం", ":&nbsp;", "Varjyam"},
    {"దుర్ముహుర్తం", ":&nbsp;", "Dhurmuhurth"},
}};

std::string value(const platform::XmlElement& record, std::string_view field) { return record.value(field); }

std::string rowBlock(const platform::XmlElement& record, std::string_view colour, const std::array<PanelRow, 4>& rows) {
    std::string block = "<span style='color:";
    block.append(colour).append("'>");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) block += "<br>";
        block.append("<div style='width:25%;text-align:left;float:left'>").append(rows[i].label).append("</div>");
        block.append("<div style='width:75%;text-align:left;float:left'>").append(rows[i].valuePrefix);
        block.append(value(record, rows[i].field)).append("</div>");
    }
    return block + "</span><br>";
}

}  // namespace

std::string headingStripPage(const platform::XmlElement& record, DayPanelTemplates templates) {
    std::string page = templates == DayPanelTemplates::dayTap
        ? "<html><head><meta name='viewport' content='width=400; user-scalable=no' /></head><body align='center' "
          "style=' width:100 % ; height:100 % ; margin:0; padding: 0;background-color:#80C342' >"
        : "<html><head><meta name='viewport' content='width=580; user-scalable=no' /></head><body align='center' "
          "style=' width:100 % ; height:100 % ; margin: 0; padding: 0;background-color:#80C342' >";
    page += "<div style='color:white;font-size:13;font-weight:bold;background-color:#80C342'>";
    page += value(record, "Paksham") + "*" + value(record, "Masam") + "*" + value(record, "Rutuvu") + "*" +
            value(record, "Kalam");
    return page + "</div></body></html>";
}

std::string shubhaStripPage(const platform::XmlElement& record) {
    return "<html><head><meta name='viewport' content='width=400; user-scalable=no' /></head><body  "
           "style=' width:100 % ; height:100 % ; margin:0; padding: 0;background-color:#E43612' >"
           "<div style='color:white;font-size:14;font-weight:bold;background-color:#E43612'>" +
           value(record, "Shubha") + "</div></body></html>";
}

std::string mainPanelPage(const platform::XmlElement& record, const DateLine& date, DayPanelTemplates templates) {
    std::string page =
        "<html><head><meta name='viewport' content='width=570; user-scalable=no' /></head><body align='center' "
        "style=' width:100 % ; height:100 % ; margin: 0; padding: 0' >";
    page.append("<div style='color:#0F1970;font-weight:bold;text-align:center;font-size:17'>");
    page.append(date.monthName).append("-").append(std::to_string(date.dayOfMonth));
    page.append("-").append(std::to_string(date.year)).append("-").append(date.ayana).append("<br></div>");

    page += "<div style='font-weight:bold;text-align:left;margin-left:10px;line-height:1.5;font-size:14'>";
    // The span closes inside the second half, before its div.
    page += "<span style='color:#0F1970'><div style='width:50%;text-align:left;float:left'>"
            "సూర్యోదయం &emsp;&nbsp;:&nbsp;" +
            value(record, "Sunrise") +
            "</div><div style='width:50%;text-align:left;float:left'>సూర్యాస్తమయం :&nbsp;" +
            value(record, "Sunset") + "</span></div><br>";
    page += rowBlock(record, "#006600", limbRows);
    page += rowBlock(record, "#d31d8c", periodRows);
    page += "</div>";

    page += "<div style='color:#0F1970;font-weight:bold;margin-top:7px;text-align:center;'>";
    page += templates == DayPanelTemplates::dayTap ? "* &nbsp; " + value(record, "Festival") + "&nbsp; *"
                                                   : value(record, "Festival");
    return page + "<br><br></div></body></html>";
}
