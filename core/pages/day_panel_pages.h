#pragma once
// The day panel's three HTML pages, built from a day record. Values go into
// the pages as the reader gives them, unescaped, so a stored "&lt;br&gt;"
// becomes a line break.
#include <string>
#include <string_view>

#include "platform/xml/xml_document.h"

// Day taps load the first set; the Panchangam tab loads the second after it.
enum class DayPanelTemplates { dayTap, tabReturn };

// What the main panel's first line shows besides the record.
struct DateLine {
    std::string_view monthName;  // Telugu
    int dayOfMonth;
    int year;
    std::string_view ayana;
};

// Fortnight, lunar month and the two seasons.
std::string headingStripPage(const platform::XmlElement& record, DayPanelTemplates templates);
// The day's auspicious times; the same in both sets.
std::string shubhaStripPage(const platform::XmlElement& record);
// Date, sun, the four limbs, the four periods to avoid and the festival line.
std::string mainPanelPage(const platform::XmlElement& record, const DateLine& date, DayPanelTemplates templates);
