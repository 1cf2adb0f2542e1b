// What a test reads and does through the headless platform: objects by
// path, their looks, the live web views, and taps on objects.
#include <gtest/gtest.h>

#include <memory>

#include "app/headless/headless_app.h"

namespace {

using namespace platform;

class HeadlessDisplay : public ::testing::Test {
protected:
    HeadlessDisplay() {
        auto view = platform.art().create("PanchangView");  // unnamed, as the app leaves it
        mainView = &platform.placeOnDisplay(std::move(view));
        auto holder = std::make_unique<DisplayContainer>();
        holder->setName("dayHolder");
        holder->setPosition(20, 190);
        dayHolder = &platform.surface().addChild(std::move(holder));
        auto cell = platform.art().create("Day_Mc");
        cell->setName("Day_5");
        cell->setPosition(333, 27);
        cell->childAs<Symbol>("AP_mc")->setLook(2);
        dayHolder->addChild(std::move(cell));
    }
    app::HeadlessAppPlatform platform;
    Symbol* mainView = nullptr;
    DisplayContainer* dayHolder = nullptr;
};

TEST_F(HeadlessDisplay, FindsObjectsAndTheirLooksByPath) {
    struct Case {
        const char* path;
        const DisplayObject* object;
        int look;
    } cases[] = {
        {"dayHolder", dayHolder, 0},
        {"dayHolder/Day_5", dayHolder->childAt(0), 1},
        {"dayHolder/Day_5/AP_mc", dayHolder->childAs<Symbol>("Day_5")->childByName("AP_mc"), 2},
        {"*/monthName", mainView->childByName("monthName"), 1},
        {"*/Day_5", dayHolder->childAt(0), 1},
        {"dayHolder/Day_6", nullptr, 0},
        {"monthName", nullptr, 0},
        {"dayHolder/Day_5/day_txt/x", nullptr, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform.find(c.path), c.object) << c.path;
        EXPECT_EQ(platform.lookAt(c.path), c.look) << c.path;
    }
    dayHolder->childAs<Symbol>("Day_5")->childAs<TextField>("day_txt")->setTextColor(0x000000);
    EXPECT_EQ(platform.textColorAt("dayHolder/Day_5/day_txt"), 0x000000u);
    EXPECT_EQ(platform.textColorAt("dayHolder/Day_5"), std::nullopt) << "a symbol, not a text field";
}

TEST_F(HeadlessDisplay, ListsTheLiveWebViewsWithTheirLastStrings) {
    auto heading = platform.createWebView();
    auto panel = platform.createWebView();
    heading->attachTo(platform.surface());
    heading->setViewport({40, 487, 495, 35});
    heading->loadString("first");
    heading->loadString("second");
    panel->attachTo(platform.surface());
    panel->setViewport({0, 570, platform.surface().width(), 350});
    auto unattached = platform.createWebView();
    unattached->loadString("never shown");

    auto live = platform.liveWebViews();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].content, "second");
    EXPECT_EQ(live[0].viewport, (Rect{40, 487, 495, 35}));
    EXPECT_EQ(live[1].content, "");
    EXPECT_EQ(live[1].viewport, (Rect{0, 570, 580, 350}));

    heading->dispose();
    live = platform.liveWebViews();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].viewport.y, 570);
}

TEST_F(HeadlessDisplay, TapsOnAnObjectGoToWhateverLiesOnTopThere) {
    Symbol& tab = *mainView->childAs<Symbol>("panchang_mc");
    int tabTaps = 0;
    tab.taps().subscribe(TapHandler(&tabTaps, [&](const TapEvent& e) {
        EXPECT_EQ(e.target, &tab);
        ++tabTaps;
    }));
    EXPECT_TRUE(platform.tap(tab));
    EXPECT_TRUE(platform.tap(tab, {1, 1}));
    EXPECT_EQ(tabTaps, 2);

    // A web view over the tab takes the tap away from it.
    auto cover = platform.createWebView();
    cover->attachTo(platform.surface());
    cover->setViewport(tab.boundsOnSurface());
    EXPECT_FALSE(platform.tap(tab));
    EXPECT_EQ(tabTaps, 2);

    // Tapping at a point of the cell's own coordinates.
    const auto& cell = *dayHolder->childAs<Symbol>("Day_5");
    DisplayObject* target = nullptr;
    platform.surface().taps().subscribe(TapHandler(&target, [&](const TapEvent& e) { target = e.target; }));
    platform.tap(cell, cell.childByName("AP_mc")->bounds().centre());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->name(), "AP_mc");
}

TEST(HeadlessPlatformDevice, SetsTheDateAndTheDraw) {
    app::HeadlessAppPlatform platform;
    platform.setDate(2026, 11, 31);
    const LocalDateTime now = platform.clock().now();
    EXPECT_EQ(now.fullYear, 2026);
    EXPECT_EQ(now.month, 11);
    EXPECT_EQ(now.dayOfMonth, 31);
    platform.setRandomDraw(0.25);
    EXPECT_EQ(platform.random().next(), 0.25);
    EXPECT_EQ(platform.randomSource().drawCount(), 1);
    EXPECT_EQ(&platform.adClient(), &platform.ads()) << "one shared advertisement client";
}

}  // namespace
