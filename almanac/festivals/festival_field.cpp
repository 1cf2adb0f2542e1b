#include "almanac/festivals/festival_field.h"

#include "almanac/text/utf8.h"

namespace almanac {
namespace {

constexpr std::size_t kFieldNames = 2;

}  // namespace

bool isDayRecordName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    const auto points = decodeUtf8(name);
    if (!points) return false;
    for (char32_t c : *points)
        if (c != ' ' && !(c >= 0x0C00 && c <= 0x0C7F)) return false;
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
