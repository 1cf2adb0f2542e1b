#pragma once
// The design surface: a fixed-size drawing area holding the root of the
// display tree, stretched over the screen from its top-left corner. Taps
// arrive in screen points and are dispatched to the tree unless a web view,
// the banner or a full-screen advertisement lies over them.
#include <optional>
#include <vector>

#include "platform/display/display_container.h"
#include "platform/display/web_view.h"

namespace platform {

class Surface : public DisplayContainer {
public:
    // Every position and web view rectangle of the app is in these units.
    static constexpr double designWidth = 580;
    static constexpr double designHeight = 1000;

    Surface();
    ~Surface() override;

    double width() const override { return designWidth; }
    double height() const override { return designHeight; }

    // The screen, in screen points. Until stretched, one surface unit is one
    // screen point.
    void setScreenSize(double width, double height);
    double screenWidth() const { return screenWidth_; }
    double screenHeight() const { return screenHeight_; }
    // Scales width and height independently so that the surface fills the
    // screen (no borders, aspect ratio not kept), top-left corner on the
    // screen's top-left corner; it keeps filling the screen when its size
    // changes.
    void stretchToScreen();
    void stretchToScreen(double screenWidth, double screenHeight);
    bool isStretched() const { return stretched_; }
    double scaleX() const;
    double scaleY() const;
    Point screenToSurface(Point onScreen) const;
    Point surfaceToScreen(Point onSurface) const;
    Rect surfaceToScreen(Rect onSurface) const;

    // Taps. A tap inside a web view's rectangle or the banner's, off the
    // surface or under a full-screen overlay, is not dispatched. Otherwise
    // the innermost object there that draws (the surface itself when nothing
    // else does) is the target: its handlers run, then those of each
    // container holding it, innermost first, the surface's own last.
    // Returns whether the tree was reached.
    bool tapAtScreen(double x, double y);
    bool tapAt(Point onSurface);

    // The web views laid over the surface, bottom first; disposed ones are
    // gone from it.
    const std::vector<WebView*>& webViews() const { return webViews_; }
    // The topmost web view whose rectangle holds the point, or none.
    WebView* webViewAt(Point onSurface) const;

    // The banner advertisement: a band across the screen's full width at its
    // bottom, `height` screen points high. It lies over everything.
    void showBanner(double height);
    void hideBanner();
    std::optional<Rect> bannerOnScreen() const;

    // A full-screen advertisement over everything: no tap reaches the
    // surface while it is shown.
    void setFullScreenOverlay(bool shown) { fullScreenOverlay_ = shown; }
    bool hasFullScreenOverlay() const { return fullScreenOverlay_; }

protected:
    // The surface takes every tap that lands on it and nothing else takes.
    bool drawsAt(Point local) const override;

private:
    friend class WebView;
    void attach(WebView& webView);
    void detach(WebView& webView);
    bool bannerCovers(Point onSurface) const;

    double screenWidth_ = designWidth;
    double screenHeight_ = designHeight;
    bool stretched_ = false;
    std::optional<double> bannerHeight_;
    bool fullScreenOverlay_ = false;
    std::vector<WebView*> webViews_;
};

}  // namespace platform
