#pragma once
// A festival list read line by line, with the faults of its form.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/check/festivals/festival_findings.h"
#include "almanac/check/festivals/festival_list_check.h"
#include "almanac/check/festivals/list_line.h"

namespace almanac::check {

struct ReadList {
    const ListMonth* month;
    int sourceLines = 0;                            // every line of the record
    std::vector<ListLine> lines;                    // the lines that could be read, in order
    std::map<int, std::vector<std::string>> names;  // by day
    FestivalFindings findings;                      // of the document's and the lines' form
    bool containerBroken = false;
};

// A document whose container is broken is not read further.
ReadList readList(const ListMonth& month, std::string_view xml);

// The checks over a whole read list, one per rule, in a table.
struct ListRuleCheck {
    FestivalListRule rule;
    void (*check)(const ReadList& list, FestivalFindings& findings);
};
const std::vector<ListRuleCheck>& listRuleChecks();

}  // namespace almanac::check
