#pragma once
// The Telugu script as the checks of every kind of document read it.
#include <string>
#include <string_view>
#include <vector>

#include "almanac/text/utf8.h"

namespace almanac::check {

inline constexpr char32_t kZeroWidthNonJoiner = 0x200C;
inline constexpr char32_t kTeluguVirama = 0x0C4D;

bool isTelugu(char32_t c);  // the Telugu block, U+0C00..U+0C7F

// The Telugu block without its digits: values write digits in ASCII only.
inline bool isTeluguLetterOrSign(char32_t c) { return isTelugu(c) && !(c >= 0x0C66 && c <= 0x0C6F); }

// A name of the almanac lists: one run of Telugu letters and signs, nothing else.
bool isTeluguWord(std::string_view text);

// The parts of a value between runs of blanks.
std::vector<std::string_view> splitOnBlanks(std::string_view text);

// Whether Telugu text (with blanks, ASCII punctuation and zero-width
// non-joiners) is in normalisation form C. The block's one canonical
// composition is U+0C46 U+0C56 -> U+0C48, and its combining marks must stand
// in canonical order.
bool isTeluguNfc(const std::u32string& text);

}  // namespace almanac::check
