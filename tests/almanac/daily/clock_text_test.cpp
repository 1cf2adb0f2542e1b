// The written forms of times of day, at the corners of the 12-hour clock.
#include <gtest/gtest.h>

#include "almanac/daily/clock_text.h"

namespace almanac::daily {
namespace {

TEST(ClockText, WritesEachNotationAroundMidnightAndNoon) {
    struct Case {
        int minute;
        const char* clock;
        const char* unpadded;
        const char* dashed;
        const char* plain;
    };
    const Case cases[] = {
        {0, "12:00am", "12:00am", "12-00 am", "12:00"},      // the day's own midnight
        {14, "12:14am", "12:14am", "12-14 am", "12:14"},     // after midnight, before sunrise
        {59, "12:59am", "12:59am", "12-59 am", "12:59"},
        {60, "01:00am", "1:00am", "01-00 am", "01:00"},
        {390, "06:30am", "6:30am", "06-30 am", "06:30"},
        {599, "09:59am", "9:59am", "09-59 am", "09:59"},
        {600, "10:00am", "10:00am", "10-00 am", "10:00"},    // two-digit hours stay two digits
        {719, "11:59am", "11:59am", "11-59 am", "11:59"},
        {720, "12:00pm", "12:00pm", "12-00 pm", "12:00"},    // noon
        {737, "12:17pm", "12:17pm", "12-17 pm", "12:17"},
        {780, "01:00pm", "1:00pm", "01-00 pm", "01:00"},
        {1439, "11:59pm", "11:59pm", "11-59 pm", "11:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minute);
        EXPECT_EQ(clockTime(c.minute), c.clock);
        EXPECT_EQ(unpaddedClockTime(c.minute), c.unpadded);
        EXPECT_EQ(dashedTime(c.minute), c.dashed);
        EXPECT_EQ(plainClockTime(c.minute), c.plain);
    }
}

TEST(ClockText, RoundsInstantsToTheNearestMinuteWithoutWrappingTheDay) {
    struct Case {
        double exact;
        int inDay;
        int onClock;
    };
    const Case cases[] = {
        {0.0, 0, 0},
        {0.49, 0, 0},
        {0.51, 1, 1},
        {389.5, 390, 390},        // a half minute rounds up
        {1439.49, 1439, 1439},
        {1439.6, 1439, 0},        // inside the day: 11:59pm, never 12:00am of the same day
        {1440.0, 1439, 0},        // a range's end at the next midnight reads 12:00am
        {1440.0 + 98.2, 1439, 98},  // a range's end past midnight, on the next day's clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exact);
        EXPECT_EQ(minuteInDay(c.exact), c.inDay);
        EXPECT_EQ(clockMinute(c.exact), c.onClock);
    }
}

TEST(ClockText, WritesRangesWithTheEnDashAndEndsPastMidnightOnTheNextDaysClock) {
    EXPECT_EQ(clockRange({22 * 60 + 50, 24 * 60 + 38}), "10:50pm – 12:38am");
    EXPECT_EQ(clockRange({11 * 60 + 43.4, 12 * 60 + 27.6}), "11:43am – 12:28pm");
    EXPECT_EQ(unpaddedClockRange({14 * 60 + 53, 16 * 60 + 16}), "2:53pm – 4:16pm");
    EXPECT_EQ(unpaddedClockRange({9 * 60 + 5, 10 * 60 + 28}), "9:05am – 10:28am");
}

}  // namespace
}  // namespace almanac::daily
