// The app in the browser: the app's art on the web backend, the main view
// placed on its display.
#include <memory>
#include <string>

#include "art/panchang_art.h"
#include "core/view/PanchangView.h"
#include "platform/web/web_platform.h"

namespace {

std::unique_ptr<platform::WebPlatform> webPlatform;
PanchangView* view = nullptr;

// The page calls each web view by the view's field that holds it.
std::string fieldHolding(const platform::WebView& webView) {
    if (!view) return {};
    const std::pair<const std::unique_ptr<platform::WebView>*, const char*> fields[] = {
        {&view->webviewHeading, "webviewHeading"}, {&view->webviewShuba, "webviewShuba"},
        {&view->webviewPanchangam, "webviewPanchangam"}, {&view->festivalView, "festivalView"},
        {&view->rasiwebView, "rasiwebView"}};
    for (const auto& [field, name] : fields)
        if (field->get() == &webView) return name;
    return {};
}

}  // namespace

int main() {
    webPlatform = std::make_unique<platform::WebPlatform>(
        art::panchangArt(), platform::HouseCreatives{"creatives/banner.svg", "creatives/interstitial.svg"},
        fieldHolding);
    auto main = std::make_unique<PanchangView>(*webPlatform);
    view = main.get();
    webPlatform->start(std::move(main));
    // The runtime stays up after main returns; the page's events drive it.
    return 0;
}
