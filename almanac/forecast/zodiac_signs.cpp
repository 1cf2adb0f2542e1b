#include "almanac/forecast/zodiac_signs.h"

#include "almanac/documents/covered_months.h"

namespace almanac::forecast {

std::optional<int> signIndex(std::string_view signWord) {
    for (int sign = 0; sign < kSignCount; ++sign)
        if (kSignWords[sign] == signWord) return sign;
    return std::nullopt;
}

std::string forecastDocumentName(int sign) { return forecastName(kSignWords.at(sign)); }

}  // namespace almanac::forecast
