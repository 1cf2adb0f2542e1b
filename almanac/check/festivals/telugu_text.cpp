#include "almanac/check/festivals/telugu_text.h"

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

std::optional<std::vector<char32_t>> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > s.size()) return std::nullopt;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are not well-formed.
        const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

bool isTelugu(char32_t c) { return c >= 0x0C00 && c <= 0x0C7F; }

bool isTeluguNfc(const std::vector<char32_t>& text) {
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
