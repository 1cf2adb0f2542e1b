#include "tests/core/support/expected_pages.h"

#include <initializer_list>
#include <vector>

namespace expected {

namespace {

std::string join(std::initializer_list<std::string> items) {
    std::string page;
    for (const auto& item : items) page += item;
    return page;
}

std::string field(const Values& record, const std::string& name) {
    const auto found = record.find(name);
    return found == record.end() ? std::string() : found->second;
}

struct Row {
    std::string label;
    std::string prefix;
    std::string field;
};

std::string row(const Values& record, const Row& r) {
    return join({"<div style='width:25%;text-align:left;float:left'>", r.label, "</div>",
                 "<div style='width:75%;text-align:left;float:left'>", r.prefix, field(record, r.field), "</div>"});
}

std::string rowBlock(const Values& record, const std::string& colour, const std::vector<Row>& rows) {
    return join({"<span style='color:" + colour + "'>", row(record, rows[0]), "<br>", row(record, rows[1]), "<br>",
                 row(record, rows[2]), "<br>", row(record, rows[3]), "</span>", "<br>"});
}

}  // namespace

std::string headingStrip(const Values& record, Set set) {
    const std::string opening =
        set == Set::dayTap
            ? "<html><head><meta name='viewport' content='width=400; user-scalable=no' /></head><body align='center' style=' width:100 % ; height:100 % ; margin:0; padding: 0;background-color:#80C342' >"
            : "<html><head><meta name='viewport' content='width=580; user-scalable=no' /></head><body align='center' style=' width:100 % ; height:100 % ; margin: 0; padding: 0;background-color:#80C342' >";
    return join({opening, "<div style='color:white;font-size:13;font-weight:bold;background-color:#80C342'>",
                 field(record, "Paksham"), "*", field(record, "Masam"), "*", field(record, "Rutuvu"), "*",
                 field(record, "Kalam"), "</div>", "</body></html>"});
}

std::string shubhaStrip(const Values& record) {
    return join({"<html><head><meta name='viewport' content='width=400; user-scalable=no' /></head><body  style=' width:100 % ; height:100 % ; margin:0; padding: 0;background-color:#E43612' >",
                 "<div style='color:white;font-size:14;font-weight:bold;background-color:#E43612'>",
                 field(record, "Shubha"), "</div>", "</body></html>"});
}

std::string mainPanel(const Values& record, const std::string& monthName, int day, int year,
                      const std::string& ayana, Set set) {
    const std::string dateLine =
        join({"<div style='color:#0F1970;font-weight:bold;text-align:center;font-size:17'>", monthName, "-",
              std::to_string(day), "-", std::to_string(year), "-", ayana, "<br>", "</div>"});
    const std::string sunBlock =
        join({"<span style='color:#0F1970'>", "<div style='width:50%;text-align:left;float:left'>",
              "సూర్యోదయం &emsp;&nbsp;:&nbsp;", field(record, "Sunrise"), "</div>",
              "<div style='width:50%;text-align:left;float:left'>", "సూర్యాస్తమయం :&nbsp;",
              field(record, "Sunset"), "</span>", "</div>", "<br>"});
    const std::vector<Row> limbs{{"తిథి ", ": &nbsp;", "Thidi"},
                                 {"నక్షత్రం ", ": &nbsp;", "Nakshatram"},
                                 {"యోగం ", ": &nbsp;", "Yogam"},
                                 {"కరణం ", ": &nbsp;", "Karanam"}};
    const std::vector<Row> periods{{"రాహుకాలం", ":&nbsp;", "Rahuv"},
                                   {"యమగండము", ":&nbsp;", "Yama"},
                                   {"వర్జ్యం", ":&nbsp;", "Varjyam"},
                                   {"దుర్ముహుర్తం", ":&nbsp;", "Dhurmuhurth"}};
    const std::string festival = set == Set::dayTap
                                     ? join({"* &nbsp; ", field(record, "Festival"), "&nbsp; *"})
                                     : field(record, "Festival");
    return join({"<html><head><meta name='viewport' content='width=570; user-scalable=no' /></head><body align='center' style=' width:100 % ; height:100 % ; margin: 0; padding: 0' >",
                 dateLine,
                 "<div style='font-weight:bold;text-align:left;margin-left:10px;line-height:1.5;font-size:14'>",
                 sunBlock, rowBlock(record, "#006600", limbs), rowBlock(record, "#d31d8c", periods), "</div>",
                 "<div style='color:#0F1970;font-weight:bold;margin-top:7px;text-align:center;'>", festival, "<br>",
                 "<br>", "</div>", "</body></html>"});
}

std::string festivalPage(const std::string& recordMarkup) {
    return join({"<html><head><meta name='viewport' content='width=570; user-scalable=no' /></head><body align='left' style=' width:100 % ; height:100 % ; margin: 0; padding: 0' >",
                 recordMarkup, "</body></html>"});
}

std::string forecastPage(const std::string& recordsMarkup) {
    return join({"<html><head><meta name='viewport' content='width=590; user-scalable=no' /></head><body align='justify' style=' width:100 % ; height:100 % ; margin: 0; padding: 0;background-color:#EFEAE7' >",
                 "<br>", "<span style='line-height: 160%;'>", recordsMarkup, "</span>", "<br><br><br>",
                 "</body></html>"});
}

}  // namespace expected
