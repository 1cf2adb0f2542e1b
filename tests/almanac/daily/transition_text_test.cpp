// The four forms of a Thidi or Nakshatram value, chosen from the exact
// instants of the two elements' ends and of sunrise.
#include <gtest/gtest.h>

#include <stdexcept>

#include "almanac/daily/transition_text.h"

namespace almanac::daily {
namespace {

constexpr double kSunrise = 6 * 60 + 30.4;  // 06:30am
constexpr double kPastDay = 1440 + 300;

struct Case {
    const char* what;
    double firstEnd;
    double secondEnd;
    NotationSet set;
    const char* text;
};

TEST(TransitionText, ChoosesTheFormFromTheExactInstants) {
    const Case cases[] = {
        {"lasts the whole day", kPastDay, kPastDay + 1300, NotationSet::Y2025, "☀A పూర్తి"},
        {"ends after sunrise", 11 * 60 + 51.2, kPastDay, NotationSet::Y2025, "☀A 11-51 am B ప్రారం||"},
        {"ends after sunrise, 2026 clock", 11 * 60 + 51.2, kPastDay, NotationSet::Y2026,
         "☀A 11:51am B ప్రారం||"},
        {"ends two minutes after sunrise", kSunrise + 2.2, kPastDay, NotationSet::Y2025,
         "☀A 06-33 am B ప్రారం||"},
        {"ends three minutes before sunrise", kSunrise - 3.0, kPastDay, NotationSet::Y2025,
         "A 06-27 am ☀B ప్రారం||"},
        {"ends fourteen minutes after midnight", 14.0, kPastDay, NotationSet::Y2025, "A 12-14 am ☀B ప్రారం||"},
        {"two ends, the first before sunrise", 4 * 60 + 10, 23 * 60 + 5, NotationSet::Y2026,
         "A 04:10am ☀B 11:05pm"},
        {"second end in the last half minute", 60.0, 1439.7, NotationSet::Y2026, "A 01:00am ☀B 11:59pm"},
        {"second end in the last half minute, dashed", 60.0, 1439.7, NotationSet::Y2025,
         "A 01-00 am ☀B 11-59 pm"},
        // The mark follows the exact instants even where both round to one minute.
        {"ends seconds after sunrise", kSunrise + 0.05, kPastDay, NotationSet::Y2026, "☀A 06:30am B ప్రారం||"},
        {"ends seconds before sunrise", kSunrise - 0.3, kPastDay, NotationSet::Y2026, "A 06:30am ☀B ప్రారం||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(transitionText({"A", c.firstEnd}, {"B", c.secondEnd}, kSunrise, c.set), c.text);
    }
}

TEST(TransitionText, RefusesADayThatNoFormCanHold) {
    // A third element in the day, or both ends before sunrise.
    EXPECT_THROW(transitionText({"A", 600}, {"B", 1400}, kSunrise, NotationSet::Y2025), std::logic_error);
    EXPECT_THROW(transitionText({"A", 100}, {"B", 300}, kSunrise, NotationSet::Y2025), std::logic_error);
}

}  // namespace
}  // namespace almanac::daily
