#pragma once
// The stored form of a festival list document around its lines.
#include <string>
#include <string_view>
#include <vector>

#include "almanac/check/festivals/festival_findings.h"

namespace almanac::check {

// One source line of the record: the text before its "<br></br>".
struct RecordLine {
    std::string text;
};

struct ListContainer {
    std::vector<RecordLine> lines;
    FestivalFindings findings;  // rules "container" and "line-form"
};

// Checks that the text is a well-formed document with the root `level`
// (exactly x="325" y="100"), one attribute-free `record` and nothing else:
// no declaration, comment, processing instruction, CDATA section or
// reference; and that the record holds, after blank space, lines of text
// each ended by "<br></br>" and a line feed, then blank space only.
ListContainer readListContainer(std::string_view document, std::string_view xml);

}  // namespace almanac::check
