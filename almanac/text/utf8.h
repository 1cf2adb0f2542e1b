#pragma once
// Code points of the UTF-8 text every document is written in.
#include <optional>
#include <string>
#include <string_view>

namespace almanac {

// Nothing when the bytes are not well-formed UTF-8 (cut short, overlong,
// a surrogate, a lone continuation byte).
std::optional<std::u32string> decodeUtf8(std::string_view text);

}  // namespace almanac
