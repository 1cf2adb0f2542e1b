// Tap dispatch: the innermost object that draws under the finger is the
// target; its handlers run, then each container's outwards, the surface's
// last. Web views and the banner keep taps from the tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture_art.h"
#include "platform/display/surface.h"
#include "platform/display/symbol.h"

namespace {

using namespace platform;

// The surface holds a container "outer" at (100, 100) with a fixture panel
// at (0, 0) in it; every object records the taps its handlers see.
class TapRoute : public ::testing::Test {
protected:
    TapRoute() {
        auto container = std::make_unique<DisplayContainer>();
        container->setName("outer");
        container->setPosition(100, 100);
        outer = &surface.addChild(std::move(container));
        auto made = fixture::art().create("Panel");
        made->setName("panel");
        panel = &outer->addChild(std::move(made));
        button = panel->childAs<Symbol>("button");
        label = button->childByName("label");
        for (DisplayObject* o : {static_cast<DisplayObject*>(&surface), static_cast<DisplayObject*>(outer),
                                 static_cast<DisplayObject*>(panel), static_cast<DisplayObject*>(button), label})
            o->taps().subscribe(recorder(o));
    }

    TapHandler recorder(DisplayObject* o) {
        return TapHandler(o, [this, o](const TapEvent& e) {
            calls.push_back(o->name());
            targets.push_back(e.target->name());
            EXPECT_EQ(e.currentTarget, o);
        });
    }

    Surface surface;
    DisplayContainer* outer = nullptr;
    Symbol* panel = nullptr;
    Symbol* button = nullptr;
    DisplayObject* label = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> targets;
};

TEST_F(TapRoute, RisesFromTheInnermostObjectToTheSurface) {
    struct Case {
        Point at;
        std::vector<std::string> route;
    } cases[] = {
        {{120, 120}, {"label", "button", "panel", "outer", "surface"}},  // on the label
        {{155, 155}, {"button", "panel", "outer", "surface"}},           // beside the label
        {{250, 250}, {"panel", "outer", "surface"}},                     // panel beside the button
        {{350, 50}, {"surface"}},                                        // nothing drawn there
    };
    for (const auto& c : cases) {
        calls.clear();
        targets.clear();
        EXPECT_TRUE(surface.tapAt(c.at));
        EXPECT_EQ(calls, c.route) << c.at.x << "," << c.at.y;
        EXPECT_EQ(targets, std::vector<std::string>(c.route.size(), c.route.front())) << "one target throughout";
    }
}

TEST_F(TapRoute, ALookWithoutATapAreaLetsTapsThroughToWhatLiesBelow) {
    button->setLook(2);
    surface.tapAt({155, 155});
    EXPECT_EQ(calls, (std::vector<std::string>{"panel", "outer", "surface"}));
    calls.clear();
    surface.tapAt({120, 120});
    EXPECT_EQ(calls.front(), "label") << "the label draws whatever the button's look";
}

TEST_F(TapRoute, TheTopmostOfOverlappingSiblingsTakesTheTap) {
    auto cover = fixture::art().create("Panel");
    cover->setName("cover");
    cover->setPosition(100, 100);
    auto& top = surface.addChild(std::move(cover));
    top.taps().subscribe(recorder(&top));
    surface.tapAt({250, 250});
    EXPECT_EQ(calls, (std::vector<std::string>{"cover", "surface"}));
}

TEST_F(TapRoute, AHandlerAttachedTwiceRunsOnceAndADetachedOneNotAtAll) {
    int runs = 0;
    struct Counter {
        int* runs;
        void onTap(const TapEvent&) { ++*runs; }
    } counter{&runs}, other{&runs};
    button->taps().subscribe(TapHandler(&counter, &Counter::onTap));
    button->taps().subscribe(TapHandler(&counter, &Counter::onTap));
    surface.tapAt({120, 120});
    EXPECT_EQ(runs, 1);

    button->taps().subscribe(TapHandler(&other, &Counter::onTap));
    button->taps().unsubscribe(TapHandler(&counter, &Counter::onTap));
    surface.tapAt({120, 120});
    EXPECT_EQ(runs, 2) << "only the other counter's handler is left";
    EXPECT_FALSE(button->taps().isSubscribed(TapHandler(&counter, &Counter::onTap)));
}

TEST_F(TapRoute, AHandlerThatDestroysTheTargetEndsTheDispatch) {
    // The button's handler drops the panel, and with it the button and label.
    const int key = 0;
    button->taps().subscribe(TapHandler(&key, [this](const TapEvent&) { outer->removeChild(*panel); }));
    surface.tapAt({120, 120});
    EXPECT_EQ(calls, (std::vector<std::string>{"label", "button"}));
    EXPECT_EQ(outer->childCount(), 0u);
}

TEST_F(TapRoute, AContainerRemovedOnTheWayIsSkippedWhileTheTargetLives) {
    // The label's handler moves the button out of the panel to the surface
    // and drops the panel: the panel's handlers must not run.
    const int key = 0;
    label->taps().subscribe(TapHandler(&key, [this](const TapEvent&) {
        surface.addChild(panel->removeChild(*button));
        outer->removeChild(*panel);
    }));
    surface.tapAt({120, 120});
    EXPECT_EQ(calls, (std::vector<std::string>{"label", "button", "outer", "surface"}));
}

TEST_F(TapRoute, WebViewsAndTheBannerKeepTapsFromTheTree) {
    WebView panelView;
    panelView.attachTo(surface);
    panelView.setViewport({0, 570, 580, 350});
    surface.setScreenSize(580, 1000);
    surface.showBanner(50);  // screen points 950 .. 1000

    struct Case {
        Point at;
        bool reaches;
    } cases[] = {
        {{120, 120}, true},  {{10, 569}, true},    {{10, 570}, false}, {{579, 919}, false},
        {{10, 920}, true},   {{10, 949}, true},    {{10, 950}, false}, {{579, 999}, false},
        {{-1, 10}, false},   {{580, 10}, false},   {{10, 1000}, false},
    };
    for (const auto& c : cases) {
        calls.clear();
        EXPECT_EQ(surface.tapAt(c.at), c.reaches) << c.at.x << "," << c.at.y;
        EXPECT_EQ(calls.empty(), !c.reaches) << c.at.x << "," << c.at.y;
    }

    panelView.dispose();
    surface.hideBanner();
    EXPECT_TRUE(surface.tapAt({10, 600}));
    EXPECT_TRUE(surface.tapAt({10, 960}));
}

TEST_F(TapRoute, TheBannerKeepsItsScreenHeightWhenTheSurfaceIsStretched) {
    // On a 1160 x 500 screen the surface is scaled 2 x 0.5, so the 50-point
    // banner covers surface y 900 .. 1000.
    surface.stretchToScreen(1160, 500);
    surface.showBanner(50);
    EXPECT_EQ(surface.bannerOnScreen(), (Rect{0, 450, 1160, 50}));
    EXPECT_TRUE(surface.tapAtScreen(10, 449));
    EXPECT_FALSE(surface.tapAtScreen(10, 450));
    EXPECT_TRUE(surface.tapAt({10, 899}));
    EXPECT_FALSE(surface.tapAt({10, 900}));
}

}  // namespace
