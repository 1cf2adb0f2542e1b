// The committed daily tables against the independent reference computation,
// over every covered day: sunrise and sunset, every written tithi, nakshatra
// and yoga end, no end of the reference left out, and the element the tables
// show at sunrise. The largest and mean differences go to the log.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <ostream>
#include <string>

#include "almanac/check/daily/day_record_values.h"
#include "tests/almanac/accuracy/daily_table_days.h"
#include "tests/almanac/accuracy/element_row_checks.h"
#include "tests/almanac/accuracy/reference_time.h"
#include "tests/almanac/accuracy/sun_rise_set.h"

namespace accuracy {
namespace {

// 1 December 2024 to 31 December 2026.
constexpr std::size_t kCoveredDays = 761;

// The largest and the mean difference of one quantity, written to the log.
class DifferenceLog {
public:
    explicit DifferenceLog(std::string what) : what_(std::move(what)) {}
    void note(double minutes, Date date) {
        sum_ += minutes;
        ++count_;
        if (std::abs(minutes) > std::abs(largest_)) {
            largest_ = minutes;
            date_ = date;
        }
    }
    ~DifferenceLog() {
        const double mean = count_ ? sum_ / count_ : 0.0;
        std::cout << what_ << ": largest difference " << std::lround(std::abs(largest_) * 60.0) << " s ("
                  << describe(date_) << ", tables " << (largest_ > 0 ? "later" : "earlier") << "), mean "
                  << std::lround(mean * 60.0) << " s over " << count_ << " times\n";
        ::testing::Test::RecordProperty("largest_" + what_ + "_seconds", std::to_string(std::abs(largest_) * 60.0));
    }

private:
    std::string what_;
    double largest_ = 0.0;
    double sum_ = 0.0;
    int count_ = 0;
    Date date_{};
};

class CommittedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tables_ = readDailyTables(DOCUMENT_ROOT); }
    static inline DailyTables tables_;
};

TEST_F(CommittedTables, EveryCoveredDayIsRead) {
    for (const std::string& problem : tables_.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(tables_.days.size(), kCoveredDays);
}

TEST_F(CommittedTables, SunriseAndSunsetAgreeWithTheReference) {
    ASSERT_EQ(tables_.days.size(), kCoveredDays);
    DifferenceLog sunriseLog("Sunrise"), sunsetLog("Sunset");
    for (const TableDay& day : tables_.days) {
        const auto sunrise = almanac::check::parseClockTime(day.sunrise);
        const auto sunset = almanac::check::parseClockTime(day.sunset);
        ASSERT_TRUE(sunrise && sunset) << describe(day.date) << ": \"" << day.sunrise << "\", \"" << day.sunset << "\"";
        const double midnight = istMidnightUt(day.date);
        const double sunriseDiff = *sunrise - (sunriseUt(day.date) - midnight) * kMinutesPerDay;
        const double sunsetDiff = *sunset - (sunsetUt(day.date) - midnight) * kMinutesPerDay;
        sunriseLog.note(sunriseDiff, day.date);
        sunsetLog.note(sunsetDiff, day.date);
        // Two minutes: the tables write whole minutes and two independent theories agree to seconds.
        const double toleranceMinutes = 2.0;
        EXPECT_LE(std::abs(sunriseDiff), toleranceMinutes) << describe(day.date) << " Sunrise " << day.sunrise;
        EXPECT_LE(std::abs(sunsetDiff), toleranceMinutes) << describe(day.date) << " Sunset " << day.sunset;
    }
}

class CommittedRows : public CommittedTables, public ::testing::WithParamInterface<const ElementRow*> {};

TEST_P(CommittedRows, EveryWrittenEndAgreesWithTheReference) {
    ASSERT_EQ(tables_.days.size(), kCoveredDays);
    const ElementRow& row = *GetParam();
    DifferenceLog log(std::string(row.field) + "_end");
    for (const TableDay& day : tables_.days) {
        // Two minutes: the tables write whole minutes and two independent theories agree to seconds.
        const EndComparison comparison = compareWrittenEnds(row, day, 2.0);
        for (double diff : comparison.differences) log.note(diff, day.date);
        for (const std::string& fault : comparison.faults) ADD_FAILURE() << fault;
    }
}

TEST_P(CommittedRows, NoReferenceEndInsideTheDayIsLeftOut) {
    ASSERT_EQ(tables_.days.size(), kCoveredDays);
    for (const TableDay& day : tables_.days)
        // Two minutes: the tables write whole minutes and two independent theories agree to seconds.
        for (const std::string& fault : referenceEndsLeftOut(*GetParam(), day, 2.0)) ADD_FAILURE() << fault;
}

TEST_P(CommittedRows, ElementAtSunriseIsTheReferenceOne) {
    ASSERT_EQ(tables_.days.size(), kCoveredDays);
    for (const TableDay& day : tables_.days)
        // Two minutes: the tables write whole minutes and two independent theories agree to seconds.
        for (const std::string& fault : sunriseElementFaults(*GetParam(), day, 2.0)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Rows, CommittedRows, ::testing::Values(&kThidiRow, &kNakshatramRow, &kYogamRow),
                         [](const auto& info) { return std::string(info.param->field); });

}  // namespace

// Found by argument-dependent lookup, so it lives beside ElementRow.
void PrintTo(const ElementRow* row, std::ostream* out) { *out << row->field; }

}  // namespace accuracy
