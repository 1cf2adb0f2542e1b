#pragma once
// Code points of the UTF-8 text the documents are written in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanac::check {

// Nothing when the bytes are not well-formed UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);

// The Telugu block without its digits: values write digits in ASCII only.
inline bool isTeluguLetterOrSign(char32_t c) { return c >= 0x0C00 && c <= 0x0C7F && !(c >= 0x0C66 && c <= 0x0C6F); }

// A name of the almanac lists: one run of Telugu letters and signs, nothing else.
bool isTeluguWord(std::string_view text);

// The parts of a value between runs of blanks.
std::vector<std::string_view> splitOnBlanks(std::string_view text);

}  // namespace almanac::check
