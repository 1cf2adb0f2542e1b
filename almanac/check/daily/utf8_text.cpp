#include "almanac/check/daily/utf8_text.h"

namespace almanac::check {

bool isTeluguWord(std::string_view text) {
    const auto points = decodeUtf8(text);
    if (!points || points->empty()) return false;
    for (char32_t c : *points)
        if (!isTeluguLetterOrSign(c)) return false;
    return true;
}

std::vector<std::string_view> splitOnBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', i), text.size());
        parts.push_back(text.substr(i, end - i));
        i = end;
    }
    return parts;
}

}  // namespace almanac::check
