#include "almanac/forecast/zodiac_signs.h"

#include <cctype>

namespace almanac::forecast {

std::optional<int> signIndex(std::string_view signWord) {
    for (int sign = 0; sign < kSignCount; ++sign)
        if (kSignWords[sign] == signWord) return sign;
    return std::nullopt;
}

std::string forecastDocumentName(int sign) {
    std::string name(kSignWords.at(sign));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + "_2025";
}

}  // namespace almanac::forecast
