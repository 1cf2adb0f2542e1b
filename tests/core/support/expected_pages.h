#pragma once
// The day panel's pages put together item by item, as the pages are
// described, from values given as they should read. Tests compare the app's
// pages with these, whole; a copy apart from the app's page builders, so
// that a wrong fragment there shows here.
#include <map>
#include <string>

namespace expected {

// Field name to value; a field left out reads as empty.
using Values = std::map<std::string, std::string>;

enum class Set { dayTap, tabReturn };

std::string headingStrip(const Values& record, Set set);
std::string shubhaStrip(const Values& record);
// `monthName` Telugu, `day` of the month, the year, the half-year label.
std::string mainPanel(const Values& record, const std::string& monthName, int day, int year,
                      const std::string& ayana, Set set);

// The Festivals page around a record written as markup.
std::string festivalPage(const std::string& recordMarkup);
// The Rashiphalam page around the records written as markup, in order.
std::string forecastPage(const std::string& recordsMarkup);

}  // namespace expected
