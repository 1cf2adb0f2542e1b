#pragma once
// The pages of the Festivals and Rashiphalam screens: a festival list's or a
// forecast's record written into the page as markup, its own tags included.
#include <string>

#include "core/registry/CalendarDocument.h"

// The list's first record, left-aligned.
std::string FestivalPage(const CalendarDocument& festivalList);
// Every record of the forecast, justified at a line height of 160 %.
std::string ForecastPage(const CalendarDocument& forecast);
