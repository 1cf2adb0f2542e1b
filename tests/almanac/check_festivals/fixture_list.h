#pragma once
// The small good festival list the broken-fixture tests start from, and the
// month it is checked against.
#include <string>

#include "almanac/check/festivals/festival_list_check.h"
#include "almanac/documents/text_files.h"

inline std::string fixtureList() {
    return almanac::readTextFile(std::string(FIXTURE_DIR) + "/february_list.xml");
}

// New moon on the 28th, full moon on the 12th, a festival day on the 26th.
inline almanac::check::ListMonth fixtureMonth() { return {"FebruaryF_2025", 2025, 2, {28}, {12}, {26}}; }
