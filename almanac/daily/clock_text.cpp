#include "almanac/daily/clock_text.h"

#include <cmath>
#include <cstdio>

namespace almanac::daily {
namespace {

constexpr int kMinutesPerDay = 1440;

struct TwelveHour {
    int hour;  // 1..12
    int minute;
    const char* half;  // "am" or "pm"
};

TwelveHour twelveHour(int minuteOfDay) {
    const int hour24 = minuteOfDay / 60;
    const int hour = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return {hour, minuteOfDay % 60, hour24 < 12 ? "am" : "pm"};
}

std::string format(const char* pattern, int minuteOfDay) {
    const TwelveHour t = twelveHour(minuteOfDay);
    char text[16];
    std::snprintf(text, sizeof text, pattern, t.hour, t.minute, t.half);
    return text;
}

}  // namespace

int minuteInDay(double exactMinutes) {
    const long rounded = std::lround(exactMinutes);
    if (rounded >= kMinutesPerDay) return kMinutesPerDay - 1;
    return rounded < 0 ? 0 : static_cast<int>(rounded);
}

int clockMinute(double exactMinutes) {
    const long rounded = std::lround(exactMinutes) % kMinutesPerDay;
    return static_cast<int>(rounded < 0 ? rounded + kMinutesPerDay : rounded);
}

std::string clockTime(int minute) { return format("%02d:%02d%s", minute); }
std::string unpaddedClockTime(int minute) { return format("%d:%02d%s", minute); }
std::string dashedTime(int minute) { return format("%02d-%02d %s", minute); }

std::string plainClockTime(int minute) {
    const TwelveHour t = twelveHour(minute);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
    return text;
}

std::string timeRange(const std::string& start, const std::string& end) { return start + " – " + end; }

std::string clockRange(MinuteSpan span) {
    return timeRange(clockTime(minuteInDay(span.start)), clockTime(clockMinute(span.end)));
}

std::string unpaddedClockRange(MinuteSpan span) {
    return timeRange(unpaddedClockTime(minuteInDay(span.start)), unpaddedClockTime(clockMinute(span.end)));
}

}  // namespace almanac::daily
