// The weekday of any date, checked against the standard library's calendar.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/services/device_clock.h"

namespace {

using platform::DeviceClock;
namespace chr = std::chrono;

int referenceWeekday(int year, int month0, int day) {
    const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month0 + 1)},
                                   chr::day{static_cast<unsigned>(day)}};
    return static_cast<int>(chr::weekday{chr::sys_days{date}}.c_encoding());
}

TEST(Weekday, AgreesWithTheCivilCalendarOnEveryDayFrom1900To2100) {
    int mismatches = 0;
    for (int year = 1900; year <= 2100; ++year)
        for (int month = 0; month < 12; ++month) {
            const auto last = chr::year_month_day_last{chr::year{year} / chr::month{unsigned(month + 1)} / chr::last};
            for (int day = 1; day <= static_cast<int>(unsigned(last.day())); ++day)
                if (DeviceClock::weekday(year, month, day) != referenceWeekday(year, month, day)) ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
}

TEST(Weekday, RollsOverDaysAndMonthsPastTheirEnds) {
    struct Case {
        int year, month, day;
        int sameAsYear, sameAsMonth, sameAsDay;
    } cases[] = {
        {2025, 12, 1, 2026, 0, 1},  {2025, -1, 1, 2024, 11, 1}, {2025, 0, 32, 2025, 1, 1},
        {2025, 1, 0, 2025, 0, 31},  {2024, 1, 30, 2024, 2, 1},  {2026, 24, 1, 2028, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceClock::weekday(c.year, c.month, c.day), referenceWeekday(c.sameAsYear, c.sameAsMonth, c.sameAsDay))
            << c.year << "-" << c.month << "-" << c.day;
}

}  // namespace
