#include "almanac/check/forecasts/forecast_findings.h"

namespace almanac::check {

std::string describe(const ForecastFinding& finding) {
    static constexpr const char* kNames[] = {"Container",    "Markup",  "Order",           "Title",
                                             "PadaLineText", "PadaDivision", "Heading", "ParagraphBounds",
                                             "Characters",   "ZeroWidthNonJoiner", "TopicTwice",
                                             "OppositeVerdicts", "OpeningVerdict", "RepeatedSentence"};
    return std::string("[") + kNames[static_cast<int>(finding.rule)] + "] " + finding.text;
}

}  // namespace almanac::check
