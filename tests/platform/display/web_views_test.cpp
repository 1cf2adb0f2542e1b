// Web views: a rectangle on the surface showing the last string loaded,
// gone from the surface once disposed or destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/surface.h"
#include "platform/display/web_view.h"

namespace {

using namespace platform;

std::vector<std::string> contents(const Surface& surface) {
    std::vector<std::string> out;
    for (const WebView* w : surface.webViews()) out.push_back(w->content());
    return out;
}

TEST(WebViews, ShowTheLastStringLoaded) {
    Surface surface;
    WebView view;
    view.attachTo(surface);
    view.setViewport({0, 570, surface.width(), 350});
    EXPECT_EQ(view.content(), "");
    for (const char* html : {"<html>a</html>", "", "", "<html>b</html>"}) view.loadString(html);
    EXPECT_EQ(view.content(), "<html>b</html>");
    EXPECT_EQ(view.loadCount(), 4u);
    EXPECT_EQ(view.viewport(), (Rect{0, 570, 580, 350}));
    view.loadString("");
    EXPECT_EQ(contents(surface), (std::vector<std::string>{""})) << "an empty string is shown as such";
}

TEST(WebViews, DisposingOrDestroyingTakesThemOffTheSurface) {
    Surface surface;
    auto heading = std::make_unique<WebView>();
    auto shubha = std::make_unique<WebView>();
    auto panel = std::make_unique<WebView>();
    for (auto* w : {heading.get(), shubha.get(), panel.get()}) w->attachTo(surface);
    heading->loadString("heading");
    shubha->loadString("shubha");
    panel->loadString("panel");
    EXPECT_EQ(contents(surface), (std::vector<std::string>{"heading", "shubha", "panel"}));

    panel->dispose();
    EXPECT_TRUE(panel->isDisposed());
    EXPECT_EQ(panel->surface(), nullptr);
    EXPECT_EQ(contents(surface), (std::vector<std::string>{"heading", "shubha"}));

    panel->loadString("late");
    panel->attachTo(surface);
    EXPECT_EQ(contents(surface), (std::vector<std::string>{"heading", "shubha"})) << "a disposed view stays gone";
    EXPECT_EQ(panel->content(), "panel");

    heading.reset();
    EXPECT_EQ(contents(surface), (std::vector<std::string>{"shubha"}));
    shubha->dispose();
    shubha->dispose();
    EXPECT_TRUE(surface.webViews().empty());
}

TEST(WebViews, TheTopmostWebViewAtAPointIsTheLastAttached) {
    Surface surface;
    WebView lower, upper;
    lower.attachTo(surface);
    upper.attachTo(surface);
    lower.setViewport({50, 245, 580, 650});
    upper.setViewport({10, 285, 560, 620});
    struct Case {
        Point at;
        const WebView* found;
    } cases[] = {{{60, 250}, &lower}, {{60, 300}, &upper}, {{575, 300}, &lower}, {{20, 300}, &upper},
                 {{20, 250}, nullptr}, {{5, 300}, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(surface.webViewAt(c.at), c.found) << c.at.x << "," << c.at.y;
}

TEST(WebViews, ASurfaceDestroyedFirstLeavesItsWebViewsSafe) {
    // The app may own web views that outlive the surface, or live inside
    // objects the surface destroys along with itself.
    WebView outliving;
    {
        Surface surface;
        outliving.attachTo(surface);
        struct Owner : DisplayContainer {
            WebView owned;
        };
        auto owner = std::make_unique<Owner>();
        owner->owned.attachTo(surface);
        surface.addChild(std::move(owner));
    }
    EXPECT_EQ(outliving.surface(), nullptr);
    outliving.loadString("still fine");
    EXPECT_EQ(outliving.content(), "still fine");
}

}  // namespace
