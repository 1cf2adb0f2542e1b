#include "almanac/check/text/telugu_text.h"

#include <algorithm>

namespace almanac::check {
namespace {

// Canonical combining classes of the Telugu block (nukta, virama, length marks).
int combiningClass(char32_t c) {
    switch (c) {
        case 0x0C3C:
            return 7;
        case 0x0C4D:
            return 9;
        case 0x0C55:
            return 84;
        case 0x0C56:
            return 91;
        default:
            return 0;
    }
}

}  // namespace

bool isTelugu(char32_t c) { return c >= 0x0C00 && c <= 0x0C7F; }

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

bool isTeluguNfc(const std::u32string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int cc = combiningClass(text[i]);
        if (cc != 0 && i > 0 && combiningClass(text[i - 1]) > cc) return false;
        if (text[i] != 0x0C46) continue;
        // U+0C56 composes with the vowel sign E unless a mark of class 0 or
        // of class 91 and above stands between them.
        for (std::size_t k = i + 1; k < text.size(); ++k) {
            const int between = combiningClass(text[k]);
            if (text[k] == 0x0C56) return false;
            if (between == 0 || between >= 91) break;
        }
    }
    return true;
}

}  // namespace almanac::check
