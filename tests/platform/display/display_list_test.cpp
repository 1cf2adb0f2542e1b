// The display list a backend draws from: everything on the surface in paint
// order, boxes in screen points, each thing keyed by an identity that lasts
// as long as it does, and the web views with what they must show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_list.h"
#include "platform/display/surface.h"
#include "platform/display/symbol.h"
#include "platform/display/web_view.h"
#include "tests/platform/display/fixture_art.h"

namespace {

using namespace platform;

std::vector<std::string> paths(const DisplayList& list) {
    std::vector<std::string> out;
    for (const DisplayItem& item : list.items) out.push_back(item.path);
    return out;
}

struct Stage {
    Surface surface;
    Symbol* lower;
    Symbol* upper;
    Stage() {
        surface.stretchToScreen(290, 2000);  // half as wide, twice as high
        auto panel = std::make_unique<Symbol>(fixture::art(), "Panel");
        panel->setName("lower");
        panel->setPosition(100, 50);
        lower = &surface.addChild(std::move(panel));
        auto second = std::make_unique<Symbol>(fixture::art(), "Panel");
        second->setName("upper");
        upper = &surface.addChild(std::move(second));
    }
};

TEST(DisplayList, ListsSymbolsAndTextsBottomFirstWithScreenBoxes) {
    Stage stage;
    const DisplayList list = displayListOf(stage.surface);
    EXPECT_EQ(paths(list), (std::vector<std::string>{"lower", "lower/button", "lower/button/label", "upper",
                                                     "upper/button", "upper/button/label"}));
    const DisplayItem& label = list.items[2];
    EXPECT_EQ(label.kind, DisplayItem::Kind::text);
    EXPECT_EQ(label.instanceName, "label");
    EXPECT_EQ(label.text, "b");
    // On the surface at (100 + 10 + 5, 50 + 10 + 5), 20 x 20.
    EXPECT_EQ(label.onScreen, (Rect{57.5, 130, 10, 40}));
    EXPECT_DOUBLE_EQ(list.scaleX, 0.5);
    EXPECT_DOUBLE_EQ(list.scaleY, 2);
    const DisplayItem& button = list.items[1];
    EXPECT_EQ(button.kind, DisplayItem::Kind::symbol);
    EXPECT_EQ(button.symbolName, "Button");
    EXPECT_EQ(button.look, 1);
    EXPECT_EQ(button.lookArt, &fixture::art().art("Button").looks[0]);
}

TEST(DisplayList, FollowsLooksAndKeepsEachObjectsIdentity) {
    Stage stage;
    const DisplayList before = displayListOf(stage.surface);
    auto* button = stage.lower->childAs<Symbol>("button");
    button->setLook(2);
    const DisplayList after = displayListOf(stage.surface);
    ASSERT_NE(after.find(button->id()), nullptr);
    EXPECT_EQ(after.find(button->id())->look, 2);
    EXPECT_EQ(after.find(button->id())->lookArt, &fixture::art().art("Button").looks[1]);
    EXPECT_EQ(before.find(button->id())->path, after.find(button->id())->path);

    // A new object in the old one's place is a new thing to draw.
    const auto oldId = stage.upper->id();
    stage.surface.removeChild(*stage.upper);
    auto replacement = std::make_unique<Symbol>(fixture::art(), "Panel");
    replacement->setName("upper");
    const auto newId = stage.surface.addChild(std::move(replacement)).id();
    const DisplayList replaced = displayListOf(stage.surface);
    EXPECT_EQ(replaced.find(oldId), nullptr);
    EXPECT_NE(replaced.find(newId), nullptr);
}

TEST(DisplayList, CarriesWebViewsWithTheirLoadsAndTheOverlays) {
    Stage stage;
    WebView page;
    page.attachTo(stage.surface);
    page.setViewport({0, 500, 580, 100});
    page.loadString("<html>a</html>");
    page.loadString("<html>a</html>");
    stage.surface.showBanner(50);
    stage.surface.setFullScreenOverlay(true);

    const DisplayList list = displayListOf(stage.surface);
    ASSERT_EQ(list.webViews.size(), 1u);
    EXPECT_EQ(list.webViews[0].id, page.id());
    EXPECT_EQ(list.webViews[0].webView, &page);
    EXPECT_EQ(list.webViews[0].content, "<html>a</html>");
    EXPECT_EQ(list.webViews[0].loadCount, 2u) << "the same text loaded twice is two loads";
    EXPECT_EQ(list.webViews[0].onScreen, (Rect{0, 1000, 290, 200}));
    EXPECT_EQ(list.banner, (Rect{0, 1950, 290, 50}));
    EXPECT_TRUE(list.fullScreenOverlay);

    page.dispose();
    EXPECT_TRUE(displayListOf(stage.surface).webViews.empty());
}

}  // namespace
