#include "almanac/festivals/festival_field.h"

namespace almanac {
namespace {

constexpr std::size_t kFieldNames = 2;

// The code point of the UTF-8 sequence at s[i], advancing i; -1 when malformed.
long nextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) return -1;
    long cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace

bool isDayRecordName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    for (std::size_t i = 0; i < name.size();) {
        const long cp = nextCodePoint(name, i);
        if (cp != ' ' && !(cp >= 0x0C00 && cp <= 0x0C7F)) return false;
    }
    return true;
}

std::string festivalFieldOf(const ListDay& day) {
    std::string field;
    std::size_t taken = 0;
    for (const std::string& name : day.names) {
        if (taken == kFieldNames) break;
        if (!isDayRecordName(name)) continue;
        if (taken++ > 0) field += " , ";
        field += name;
    }
    return field;
}

}  // namespace almanac
