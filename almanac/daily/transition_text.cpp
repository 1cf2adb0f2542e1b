#include "almanac/daily/transition_text.h"

#include <stdexcept>

#include "almanac/daily/clock_text.h"
#include "almanac/daily/vocabulary.h"

namespace almanac::daily {
namespace {

constexpr double kDayEnd = 1440.0;

std::string endTime(double exactMinutes, NotationSet set) {
    const int minute = minuteInDay(exactMinutes);
    return set == NotationSet::Y2025 ? dashedTime(minute) : clockTime(minute);
}

std::string marked(const std::string& name) { return kSunriseMark + name; }

}  // namespace

std::string transitionText(const RunningElement& atMidnight, const RunningElement& next,
                           double sunriseMinutes, NotationSet set) {
    const RunningElement& a = atMidnight;
    const RunningElement& b = next;
    if (a.endMinutes >= kDayEnd) return marked(a.name) + " " + kWholeDayMark;
    const std::string t1 = endTime(a.endMinutes, set);
    if (a.endMinutes > sunriseMinutes) {
        if (b.endMinutes < kDayEnd)
            throw std::logic_error("three " + a.name + "/" + b.name + " elements in one day");
        return marked(a.name) + " " + t1 + " " + b.name + " " + kBeginsMark;
    }
    if (b.endMinutes >= kDayEnd) return a.name + " " + t1 + " " + marked(b.name) + " " + kBeginsMark;
    if (b.endMinutes <= sunriseMinutes)
        throw std::logic_error("two ends of " + a.name + "/" + b.name + " before sunrise");
    return a.name + " " + t1 + " " + marked(b.name) + " " + endTime(b.endMinutes, set);
}

}  // namespace almanac::daily
