// The twelve 2025 forecast documents: title, pada lines and one paragraph per
// month, each composed from that month's transits.
#include "almanac/forecast/forecasts.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "almanac/documents/covered_months.h"
#include "almanac/documents/text_files.h"
#include "almanac/forecast/month_paragraph.h"
#include "almanac/forecast/month_transits.h"
#include "almanac/forecast/pada_lines.h"
#include "almanac/forecast/zodiac_signs.h"

namespace almanac {
namespace {

using forecast::MonthSky;

// The headings' month names: their own spellings, not the day panel's, with a
// zero-width non-joiner after every final virama and July's vowel sign as the
// two-part U+0C46 U+0C56.
constexpr std::array<std::string_view, 12> kHeadingMonths = {
    "జనవరి",
    "ఫిబ్రవరి",
    "మార్చి",
    "ఏప్రియల్\u200C",
    "మే",
    "జూన్\u200C",
    "జూల\u0C46\u0C56",
    "ఆగష్టు",
    "సెప్టెంబర్\u200C",
    "అక్టోబర్\u200C",
    "నవంబర్\u200C",
    "డిసెంబర్\u200C",
};

constexpr std::string_view kBreak = "<br></br>";

std::string monthHeading(int sign, int month) {
    const std::string_view separator = forecast::kSignWords[sign] == "meena" ? " : " : " - ";
    return "2025 " + std::string(kHeadingMonths[month - 1]) + std::string(separator);
}

std::array<MonthSky, 12> yearSky() {
    std::array<MonthSky, 12> sky;
    for (int month = 1; month <= 12; ++month) sky[month - 1] = forecast::monthSky(month);
    return sky;
}

std::string documentText(int sign, const std::array<MonthSky, 12>& year) {
    std::array<forecast::MonthHouses, 12> houses;
    for (int month = 0; month < 12; ++month) houses[month] = forecast::housesFrom(sign, year[month]);
    const auto months = forecast::composeYear(houses);
    std::string xml = "<level x=\"325\" y=\"100\">\n  <record>\n";
    xml += "    <span style=\"font-size:20;\"><b>" + forecast::forecastTitle(sign) + "</b></span>";
    xml += std::string(kBreak) + "\n";
    for (const std::string& line : forecast::padaLines(sign))
        xml += "    " + std::string(kBreak) + "<span style=\"font-size:16;\">" + line + "</span>\n";
    for (int month = 1; month <= 12; ++month) {
        xml += "    " + std::string(kBreak) + std::string(kBreak) + monthHeading(sign, month) +
               months[month - 1].text + "\n";
    }
    xml += "  </record>\n</level>\n";
    return xml;
}

}  // namespace

std::string forecastXml(const std::string& signWord) {
    const auto sign = forecast::signIndex(signWord);
    if (!sign) throw std::invalid_argument("no forecast for the sign word \"" + signWord + "\"");
    return documentText(*sign, yearSky());
}

void writeForecasts(const std::filesystem::path& rashifalDir) {
    const auto year = yearSky();
    for (int sign = 0; sign < forecast::kSignCount; ++sign)
        writeTextFile(rashifalDir / (forecast::forecastDocumentName(sign) + ".xml"), documentText(sign, year));
}

}  // namespace almanac
