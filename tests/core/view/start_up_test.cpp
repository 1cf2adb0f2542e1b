// Start-up on a device date: the shown month, the titles, the arrows, the
// selected day and its day panel; and the services started once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/core/support/started_app.h"

namespace {

const std::string uttara = "ఉత్తరాయణం";
const std::string dakshina = "దక్షిణాయనం";

int weekdayOfFirst(int year, int month) {
    using namespace std::chrono;
    return static_cast<int>(weekday(sys_days(std::chrono::year(year) / std::chrono::month(month + 1) / 1)).c_encoding());
}

struct StartCase {
    const char* what;
    int deviceYear, deviceMonth, deviceDay;
    int year, month, day;  // the month shown and the day selected
    int yearNum;
    int daysMonth;
    int monthTitle;
    int prevLook, nextLook;
    const std::string& ayana;
};

const StartCase starts[] = {
    {"15 March 2025", 2025, 2, 15, 2025, 2, 15, 1, 31, 4, 1, 1, uttara},
    {"December 2024", 2024, 11, 10, 2024, 11, 10, 0, 31, 1, 2, 1, dakshina},
    {"December 2026", 2026, 11, 10, 2026, 11, 10, 2, 31, 25, 1, 2, dakshina},
    {"31 January 2026", 2026, 0, 31, 2026, 0, 31, 2, 31, 14, 1, 1, uttara},
    {"February 2025", 2025, 1, 20, 2025, 1, 20, 1, 28, 3, 1, 1, uttara},
    {"February 2026", 2026, 1, 28, 2026, 1, 28, 2, 28, 15, 1, 1, uttara},
    {"after the range: 1 January 2027", 2027, 0, 1, 2026, 11, 31, 2, 31, 25, 1, 2, dakshina},
    {"long after the range", 2031, 6, 9, 2026, 11, 31, 2, 31, 25, 1, 2, dakshina},
    {"before the range: 30 November 2024", 2024, 10, 30, 2024, 11, 1, 0, 31, 1, 2, 1, dakshina},
};

TEST(StartUp, ShowsTheMonthOfTheDeviceDate) {
    for (const auto& c : starts) {
        SCOPED_TRACE(c.what);
        StartedApp app(c.deviceYear, c.deviceMonth, c.deviceDay);
        const PanchangView& view = app.view;
        EXPECT_EQ(view.year, c.year);
        EXPECT_EQ(view.month, c.month);
        EXPECT_EQ(view.yearNum, c.yearNum);
        EXPECT_EQ(view.currentDate, c.day);
        EXPECT_EQ(view.firstDayOfMonth, weekdayOfFirst(c.year, c.month));
        EXPECT_EQ(view.daysMonth, c.daysMonth);
        EXPECT_EQ(view.weeks, 5);
        EXPECT_EQ(view.userDate, c.day - 1);
        EXPECT_EQ(app.placedLook("monthName"), c.monthTitle);
        EXPECT_EQ(app.placedLook("prevMonth"), c.prevLook);
        EXPECT_EQ(app.placedLook("nextMonth"), c.nextLook);
        EXPECT_EQ(app.placedLook("panchang_mc"), 2);
        EXPECT_EQ(app.placedLook("festivalsBtn"), 1);
        EXPECT_EQ(app.placedLook("Rasipal_Mc"), 1);
        EXPECT_EQ(app.cellCount(), std::size_t(c.daysMonth));
        EXPECT_EQ(app.numberColour(c.day), 0x000000u);
        EXPECT_TRUE(app.cellLook(c.day) == 2 || app.cellLook(c.day) == 4);
        EXPECT_EQ(app.contentAt(mainPanelRect), app.expectedMainPanel(c.day, c.ayana, expected::Set::dayTap));
        EXPECT_EQ(app.contentAt(headingRect), app.expectedHeading(c.day, expected::Set::dayTap));
        EXPECT_EQ(app.contentAt(shubhaRect), app.expectedShubha(c.day));
    }
}

TEST(StartUp, ArrowsTakeTapsOnlyWhenEnabled) {
    for (const auto& c : starts) {
        SCOPED_TRACE(c.what);
        {
            StartedApp app(c.deviceYear, c.deviceMonth, c.deviceDay);
            app.tapPlaced("prevMonth");
            EXPECT_EQ(app.view.month != c.month, c.prevLook == 1);
        }
        {
            StartedApp app(c.deviceYear, c.deviceMonth, c.deviceDay);
            app.tapPlaced("nextMonth");
            EXPECT_EQ(app.view.month != c.month, c.nextLook == 1);
        }
    }
}

TEST(StartUp, FieldsBeforeStartHoldTheirInitialValues) {
    app::HeadlessAppPlatform platform;
    PanchangView view(platform);
    EXPECT_EQ(view.daysMonth, 0);
    EXPECT_EQ(view.daysNumber, 0);
    EXPECT_EQ(view.dateNumber, 0);
    EXPECT_EQ(view.upperDate, 0);
    EXPECT_EQ(view.thirdLineNum, 0);
    EXPECT_EQ(view.marginBetweenButtons, 32);
    EXPECT_FALSE(view.swvDispose);
    EXPECT_TRUE(view.isAppActive);
    EXPECT_EQ(view.aayanamName, uttara);
    EXPECT_NE(view.dayHolder, nullptr);
    EXPECT_EQ(view.dayHolder->childCount(), 0u);
    EXPECT_EQ(&view.adClient, &platform.adClient());
    // Nothing has started: no draw, no store, no monitor, no web view.
    EXPECT_EQ(platform.randomSource().drawCount(), 0);
    EXPECT_TRUE(platform.openedStores().empty());
    EXPECT_TRUE(platform.reachabilityMonitors().empty());
    EXPECT_TRUE(platform.liveWebViews().empty());
    EXPECT_FALSE(platform.ads().isInitialised());
}

TEST(StartUp, ConstantListsAreTheAlmanacsOwn) {
    EXPECT_EQ(PanchangView::daysOfMonths, (std::array<int, 12>{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
    const std::array<std::string_view, 12> words{"january", "february", "march",     "aprial",  "may",      "june",
                                                 "july",    "august",   "september", "october", "november", "december"};
    EXPECT_EQ(PanchangView::xmlMonths, words);
}

// The Telugu month names exactly as stored, code point by code point.
TEST(StartUp, TeluguMonthNamesKeepTheirCodePoints) {
    const std::vector<std::vector<char32_t>> names{
        {0x0C1C, 0x0C28, 0x0C35, 0x0C30, 0x0C3F},
        {0x0C2B, 0x0C3F, 0x0C2C, 0x0C4D, 0x0C30, 0x0C35, 0x0C30, 0x0C3F},
        {0x0C2E, 0x0C3E, 0x0C30, 0x0C4D, 0x0C1A, 0x0C3F},
        {0x0C0F, 0x0C2A, 0x0C4D, 0x0C30, 0x0C3F, 0x0C32, 0x0C4D},
        {0x0C2E, 0x0C47},
        {0x0C1C, 0x0C42, 0x0C28, 0x0C4D},
        {0x0C1C, 0x0C42, 0x0C32, 0x0C46, 0x0C56},  // July: the pair, not U+0C48
        {0x0C06, 0x0C17, 0x0C38, 0x0C4D, 0x0C1F, 0x0C41},
        {0x0C38, 0x0C46, 0x0C2A, 0x0C4D, 0x0C1F, 0x0C46, 0x0C02, 0x0C2C, 0x0C30, 0x0C4D},
        {0x0C05, 0x0C15, 0x0C4D, 0x0C1F, 0x0C4B, 0x0C2C, 0x0C30, 0x0C41},
        {0x0C28, 0x0C35, 0x0C02, 0x0C2C, 0x0C30, 0x0C4D},
        {0x0C21, 0x0C3F, 0x0C38, 0x0C46, 0x0C02, 0x0C2C, 0x0C30, 0x0C4D},
    };
    for (std::size_t m = 0; m < 12; ++m) {
        // Each code point of the Telugu block is three bytes of UTF-8.
        std::string utf8;
        for (char32_t c : names[m]) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
        EXPECT_EQ(PanchangView::xmlMonthsC[m], utf8) << "month " << m;
    }
}

TEST(StartUp, StretchesTheSurfaceAndStartsTheServicesOnce) {
    app::HeadlessAppPlatform platform;
    platform.setScreenSize(1080, 2400);
    platform.setDate(2025, 6, 20);
    auto& view = app::startApp(platform);
    EXPECT_TRUE(platform.surface().isStretched());
    EXPECT_DOUBLE_EQ(platform.surface().scaleX(), 1080 / platform::Surface::designWidth);
    EXPECT_DOUBLE_EQ(platform.surface().scaleY(), 2400 / platform::Surface::designHeight);

    // Placed a second time, it does not start again.
    auto taken = platform.surface().removeChild(view);
    ASSERT_TRUE(taken);
    platform.placeOnDisplay(std::move(taken));
    EXPECT_EQ(platform.randomSource().drawCount(), 1);
    EXPECT_EQ(platform.openedStores(), std::vector<std::string>{"Kelmor"});
    EXPECT_EQ(platform.reachabilityMonitors().size(), 1u);
    EXPECT_EQ(platform.ads().bannerRequests().size(), 1u);
    EXPECT_EQ(platform.ads().interstitialRequests().size(), 1u);
    EXPECT_EQ(view.dayHolder->childCount(), 31u);
    EXPECT_EQ(platform.liveWebViews().size(), 3u);
    // The grid container lies on the surface itself, above the main view.
    EXPECT_EQ(view.dayHolder->parent(), &platform.surface());
    EXPECT_EQ(view.dayHolder->name(), "dayHolder");
    EXPECT_EQ(view.dayHolder->x(), 20);
    EXPECT_EQ(view.dayHolder->y(), 190);
}

}  // namespace
