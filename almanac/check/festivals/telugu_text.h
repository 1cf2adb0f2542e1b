#pragma once
// Code points of UTF-8 text and the Telugu script rules a name keeps.
#include <optional>
#include <string_view>
#include <vector>

namespace almanac::check {

inline constexpr char32_t kZeroWidthNonJoiner = 0x200C;
inline constexpr char32_t kTeluguVirama = 0x0C4D;

// The code points, or nothing when the bytes are not well-formed UTF-8.
std::optional<std::vector<char32_t>> codePoints(std::string_view utf8);

bool isTelugu(char32_t c);  // the Telugu block, U+0C00..U+0C7F

// Whether Telugu text (with blanks, ASCII punctuation and zero-width
// non-joiners) is in normalisation form C. The block's one canonical
// composition is U+0C46 U+0C56 -> U+0C48, and its combining marks must stand
// in canonical order.
bool isTeluguNfc(const std::vector<char32_t>& text);

}  // namespace almanac::check
