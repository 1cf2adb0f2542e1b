#include "almanac/daily/nakshatra_periods.h"

#include "almanac/daily/clock_text.h"
#include "almanac/daily/nakshatra_ghatis.h"
#include "almanac/daily/vocabulary.h"

namespace almanac::daily {

MinuteSpan ghatiPeriod(const ElementSpan& nakshatra, GhatiPeriod kind, double midnight) {
    const NakshatraGhatis& ghatis = nakshatraGhatis(nakshatra.index);
    const double startGhati = kind == GhatiPeriod::Varjyam ? ghatis.varjyam : ghatis.amrita;
    const double ghati = (nakshatra.end - nakshatra.start) * 1440.0 / kGhatisPerNakshatra;
    const double start = (nakshatra.start - midnight) * 1440.0 + startGhati * ghati;
    return {start, start + kPeriodGhatis * ghati};
}

std::vector<MinuteSpan> ghatiPeriodsBeginning(const std::vector<ElementSpan>& nakshatras, GhatiPeriod kind,
                                              double midnight) {
    std::vector<MinuteSpan> periods;
    for (const ElementSpan& nakshatra : nakshatras) {
        const MinuteSpan period = ghatiPeriod(nakshatra, kind, midnight);
        if (period.start >= 0.0 && period.start < 1440.0) periods.push_back(period);
    }
    return periods;
}

std::string ghatiPeriodText(const std::vector<MinuteSpan>& periods) {
    if (periods.empty()) return kNotToday;
    std::string text;
    for (const MinuteSpan& period : periods) {
        if (!text.empty()) text += ", ";
        text += clockRange(period);
    }
    return text;
}

}  // namespace almanac::daily
