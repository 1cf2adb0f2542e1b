#include "almanac/check/forecasts/forecast_rules.h"

#include <array>
#include <string>

#include "almanac/check/forecasts/forecast_record.h"
#include "almanac/check/forecasts/forecast_reference.h"
#include "almanac/check/forecasts/pada_line_rules.h"
#include "almanac/check/forecasts/paragraph_rules.h"
#include "almanac/check/forecasts/reading_rules.h"

namespace almanac::check {

ForecastFindings checkForecast(std::string_view signWord, std::string_view document) {
    ForecastFindings findings;
    const auto sign = forecastSignIndex(signWord);
    if (!sign) {
        findings.push_back({ForecastRule::Container, "no forecast belongs to \"" + std::string(signWord) + "\""});
        return findings;
    }
    const auto record = readForecastRecord(document, findings);
    if (!record) return findings;

    checkTitle(*sign, record->title, findings);
    checkPadaLines(*sign, record->padaLines, findings);
    checkZeroWidthNonJoiners("title", record->title, findings);
    for (int line = 0; line < 3; ++line)
        checkZeroWidthNonJoiners("pada line " + std::to_string(line + 1), record->padaLines[line], findings);
    std::array<std::string, 12> texts;
    for (int month = 1; month <= 12; ++month) {
        const std::string& paragraph = record->paragraphs[month - 1];
        checkMonthParagraph(*sign, month, paragraph, findings);
        const std::string heading = monthHeading(*sign, month);
        if (paragraph.starts_with(heading)) texts[month - 1] = paragraph.substr(heading.size());
        checkMonthReading(month, texts[month - 1], findings);
    }
    checkConsecutiveMonths(texts, findings);
    return findings;
}

}  // namespace almanac::check
