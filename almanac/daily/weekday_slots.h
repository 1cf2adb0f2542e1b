#pragma once
// Rahu kalam, yamagandam and durmuhurtham as the tables print them: one fixed
// text per weekday, the same in every month.
#include <string>

namespace almanac::daily {

struct WeekdaySlots {
    const char* rahuv;
    const char* yama;
    const char* dhurmuhurth;  // two spans are parted by "<br>"
};

// 0 Sunday .. 6 Saturday.
const WeekdaySlots& weekdaySlots(int weekday);

}  // namespace almanac::daily
