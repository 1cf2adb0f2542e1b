#include "almanac/festivals/gregorian_days.h"

namespace almanac {

// The anonymous Gregorian algorithm (Meeus, Astronomical Algorithms, ch. 8).
CivilDate easterSunday(int year) {
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return {year, month, day};
}

const std::vector<EasterDay>& easterDays() {
    static const std::vector<EasterDay> days = {
        {-46, "విభూది బుధవారం"},
        {-7, "మట్టల ఆదివారం"},
        {-2, "గుడ్ ఫ్రైడే"},
        {0, "ఈస్టర్"},
    };
    return days;
}

}  // namespace almanac
