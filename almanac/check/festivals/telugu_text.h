#pragma once
// The Telugu script rules a name keeps.
#include <string>

#include "almanac/text/utf8.h"

namespace almanac::check {

inline constexpr char32_t kZeroWidthNonJoiner = 0x200C;
inline constexpr char32_t kTeluguVirama = 0x0C4D;

bool isTelugu(char32_t c);  // the Telugu block, U+0C00..U+0C7F

// Whether Telugu text (with blanks, ASCII punctuation and zero-width
// non-joiners) is in normalisation form C. The block's one canonical
// composition is U+0C46 U+0C56 -> U+0C48, and its combining marks must stand
// in canonical order.
bool isTeluguNfc(const std::u32string& text);

}  // namespace almanac::check
