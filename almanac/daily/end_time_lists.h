#pragma once
// The Yogam and Karanam values: each element that ends during the day with
// its end time, in the order they end.
#include <string>
#include <vector>

#include "almanac/daily/month_conventions.h"

namespace almanac::daily {

struct ElementEnding {
    int index;          // yoga 0..26 or karana 0..59
    double endMinutes;  // exact, after the day's midnight, below 1440
};

// "name time name time"; with no yoga ending, the running yoga and "పూర్తి".
std::string yogamText(const std::vector<ElementEnding>& endings, int runningYoga, NotationSet set);
// The karanas that end; the 2025 set leaves Bhadra out, and a day on which
// nothing it names ends is "ఈరోజు లేదు".
std::string karanamText(const std::vector<ElementEnding>& endings, NotationSet set);

}  // namespace almanac::daily
