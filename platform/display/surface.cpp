#include "platform/display/surface.h"

#include <algorithm>
#include <utility>

namespace platform {

Surface::Surface() { setName("surface"); }

Surface::~Surface() {
    // The children (and any web views they own) outlive this body; they
    // must not reach back into a surface that is going away.
    for (WebView* webView : webViews_) webView->surface_ = nullptr;
    webViews_.clear();
}

void Surface::setScreenSize(double width, double height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

void Surface::stretchToScreen() { stretched_ = true; }

void Surface::stretchToScreen(double screenWidth, double screenHeight) {
    setScreenSize(screenWidth, screenHeight);
    stretchToScreen();
}

double Surface::scaleX() const { return stretched_ ? screenWidth_ / designWidth : 1.0; }
double Surface::scaleY() const { return stretched_ ? screenHeight_ / designHeight : 1.0; }

Point Surface::screenToSurface(Point onScreen) const {
    return {onScreen.x / scaleX(), onScreen.y / scaleY()};
}

Point Surface::surfaceToScreen(Point onSurface) const {
    return {onSurface.x * scaleX(), onSurface.y * scaleY()};
}

Rect Surface::surfaceToScreen(Rect onSurface) const {
    const Point origin = surfaceToScreen(Point{onSurface.x, onSurface.y});
    return {origin.x, origin.y, onSurface.width * scaleX(), onSurface.height * scaleY()};
}

bool Surface::tapAtScreen(double x, double y) { return tapAt(screenToSurface({x, y})); }

bool Surface::tapAt(Point onSurface) {
    if (fullScreenOverlay_ || !drawsAt(onSurface) || bannerCovers(onSurface) || webViewAt(onSurface))
        return false;

    DisplayObject* target = objectAt(onSurface);
    // The route is fixed before any handler runs; a handler may remove an
    // object on it, which is then skipped, and once the target itself is
    // gone there is nothing left to report.
    std::vector<std::pair<DisplayObject*, std::weak_ptr<const void>>> route;
    for (DisplayObject* o = target; o; o = o->parent()) route.emplace_back(o, o->lifetime());
    const auto targetAlive = target->lifetime();
    for (auto& [object, alive] : route) {
        if (targetAlive.expired()) break;
        if (alive.expired()) continue;
        object->taps().fire(TapEvent{target, object, onSurface});
    }
    return true;
}

WebView* Surface::webViewAt(Point onSurface) const {
    for (auto it = webViews_.rbegin(); it != webViews_.rend(); ++it)
        if ((*it)->viewport().contains(onSurface)) return *it;
    return nullptr;
}

void Surface::showBanner(double height) { bannerHeight_ = height; }

void Surface::hideBanner() { bannerHeight_.reset(); }

std::optional<Rect> Surface::bannerOnScreen() const {
    if (!bannerHeight_) return std::nullopt;
    return Rect{0, screenHeight_ - *bannerHeight_, screenWidth_, *bannerHeight_};
}

bool Surface::bannerCovers(Point onSurface) const {
    const auto banner = bannerOnScreen();
    return banner && banner->contains(surfaceToScreen(onSurface));
}

bool Surface::drawsAt(Point local) const {
    return Rect{0, 0, designWidth, designHeight}.contains(local);
}

void Surface::attach(WebView& webView) { webViews_.push_back(&webView); }

void Surface::detach(WebView& webView) { std::erase(webViews_, &webView); }

}  // namespace platform
