#pragma once
// Telugu words and the parts of values.
#include <string_view>
#include <vector>

#include "almanac/text/utf8.h"

namespace almanac::check {

// The Telugu block without its digits: values write digits in ASCII only.
inline bool isTeluguLetterOrSign(char32_t c) { return c >= 0x0C00 && c <= 0x0C7F && !(c >= 0x0C66 && c <= 0x0C6F); }

// A name of the almanac lists: one run of Telugu letters and signs, nothing else.
bool isTeluguWord(std::string_view text);

// The parts of a value between runs of blanks.
std::vector<std::string_view> splitOnBlanks(std::string_view text);

}  // namespace almanac::check
