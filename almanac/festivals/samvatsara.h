#pragma once
// The sixty years of the Jovian cycle, as Telugu almanacs name the year that
// Ugadi opens.
#include <string>
#include <string_view>

namespace almanac {

// The name of the samvatsara that begins at the Ugadi of the Gregorian year:
// "విశ్వావసు" for 2025.
std::string_view samvatsaraName(int gregorianYear);

// "శ్రీ విశ్వావసు నామ సంవత్సర ఉగాది": an observance that opens the year,
// named with the year it opens.
std::string withYearName(std::string_view observance, int gregorianYear);

}  // namespace almanac
