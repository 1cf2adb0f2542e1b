#pragma once
// Checks a month's festival list against its form, its sizes and its
// relations to the month grid's marker tables and to the day records.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/check/festivals/festival_findings.h"

namespace almanac::check {

// What a list is checked against: its month and the days the marker tables mark.
struct ListMonth {
    std::string document;  // "MarchF_2025"
    int year;
    int month;  // 1..12
    std::vector<int> newMoonDays;
    std::vector<int> fullMoonDays;
    std::vector<int> festivalDays;
};
// The month with the days of AMPU's ampuArray and festArray.
ListMonth markedListMonth(int year, int month);

struct FestivalListRule {
    std::string_view name;
    std::string_view says;
};
// Every rule the checks report, in the order they are checked.
const std::vector<FestivalListRule>& festivalListRules();

FestivalFindings checkFestivalList(const ListMonth& month, std::string_view xml);

// The names each day's lines hold, read by the same grammar.
std::map<int, std::vector<std::string>> listNamesByDay(const ListMonth& month, std::string_view xml);

// Rule "festival-field": each day record's Festival is empty or one or two
// names joined by " , ", each among that day's names in the list.
// `festivalValues` holds the values of days 1, 2, ... in order.
FestivalFindings checkFestivalFields(const ListMonth& month, std::string_view listXml, std::string_view dailyTable,
                                     const std::vector<std::string>& festivalValues);

// The Festival value of every record of a daily table, in record order.
std::vector<std::string> festivalValuesOf(std::string_view dailyTableXml);

// The 25 committed lists of a Months folder, each against its marker days
// (a missing list is a finding of rule "container").
FestivalFindings checkCommittedFestivalLists(const std::filesystem::path& monthsDir);
// The committed daily tables' Festival values against the committed lists.
FestivalFindings checkCommittedFestivalFields(const std::filesystem::path& monthsDir);

}  // namespace almanac::check
