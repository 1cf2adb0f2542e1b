#include "almanac/daily/shubha_text.h"

#include <algorithm>

#include "almanac/daily/clock_text.h"
#include "almanac/daily/tithi_judgements.h"
#include "almanac/daily/vocabulary.h"

namespace almanac::daily {
namespace {

constexpr std::size_t kMostWindows = 2;

const char* dayPart(int startMinute) {
    if (startMinute < 11 * 60) return "ఉ.";
    if (startMinute < 15 * 60) return "మ.";
    return "సా.";
}

std::string windowText(MinuteSpan window) {
    const int start = minuteInDay(window.start);
    return std::string(dayPart(start)) + " " + plainClockTime(start) + "ల " +
           plainClockTime(minuteInDay(window.end));
}

}  // namespace

std::string shubhaText(std::vector<MinuteSpan> goodWindows, int sunriseTithi, NotationSet set) {
    std::sort(goodWindows.begin(), goodWindows.end(),
              [](const MinuteSpan& a, const MinuteSpan& b) { return a.start < b.start; });
    std::string text;
    for (std::size_t i = 0; i < goodWindows.size() && i < kMostWindows; ++i)
        text += windowText(goodWindows[i]) + ", ";
    return text + tithiName(sunriseTithi, set) + " " + judgementText(tithiJudgement(sunriseTithi));
}

}  // namespace almanac::daily
