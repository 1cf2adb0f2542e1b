// The reference computation against figures published or computed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "tests/almanac/accuracy/element_cycles.h"
#include "tests/almanac/accuracy/reference_time.h"
#include "tests/almanac/accuracy/sky_positions.h"
#include "tests/almanac/accuracy/sun_rise_set.h"

namespace accuracy {
namespace {

// Two minutes: the daily tables write whole minutes, and two independent
// theories of the sun and moon agree to seconds; a wrong ayanamsa, frame or
// time scale shows as many minutes.
constexpr double kToleranceMinutes = 2.0;

double istMinutes(double jdUt, Date date) { return (jdUt - istMidnightUt(date)) * kMinutesPerDay; }

TEST(ReferenceEngine, NewMoonOf29March2025AtItsPublishedInstant) {
    // 10:57:51 UT, from the published phases of the moon.
    const double published = istMidnightUt({2025, 3, 29}) + (5.5 + 10.0 + 57.0 / 60.0 + 51.0 / 3600.0) / 24.0;
    const double computed = elementEnd(kTithi, 30, published + 0.5);
    EXPECT_NEAR((computed - published) * kMinutesPerDay, 0.0, kToleranceMinutes);
}

struct ClockFigure {
    const char* name;
    Date date;
    double (*compute)(Date);
    int hour;  // IST, 24-hour clock
    int minute;
};

double sunriseOf(Date d) { return sunriseUt(d); }
double newMoonEndOn(Date d) { return elementEnd(kTithi, 30, istMidnightUt(d) + 0.5); }
double anuradhaEndOn(Date d) { return elementEnd(kNakshatra, 17, istMidnightUt(d) + 0.5); }
// Meena (12) ends when the sun enters sidereal Mesha.
double meshaIngressNear(Date d) { return elementEnd(kSiderealSunSign, 12, istMidnightUt(d) + 0.5); }

void PrintTo(const ClockFigure& f, std::ostream* out) {
    *out << f.name << " " << f.hour << ":" << f.minute << " IST";
}

class ClockFigures : public ::testing::TestWithParam<ClockFigure> {};

TEST_P(ClockFigures, WithinTolerance) {
    const ClockFigure& f = GetParam();
    const double minutes = istMinutes(f.compute(f.date), f.date);
    EXPECT_NEAR(minutes, f.hour * 60 + f.minute, kToleranceMinutes) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Hyderabad, ClockFigures,
    ::testing::Values(ClockFigure{"SunriseOn1Dec2024", {2024, 12, 1}, sunriseOf, 6, 30},
                      ClockFigure{"AmavasyaEndsOn1Dec2024", {2024, 12, 1}, newMoonEndOn, 11, 51},
                      ClockFigure{"AnuradhaEndsOn1Dec2024", {2024, 12, 1}, anuradhaEndOn, 14, 24},
                      ClockFigure{"SunEntersSiderealMeshaOn14Apr2026", {2026, 4, 14}, meshaIngressNear, 9, 32}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace accuracy
