// The app in the browser: the app's art on the web backend, the main view
// placed on its display.
#include <memory>

#include "app/web_view_fields.h"
#include "art/panchang_art.h"
#include "core/view/PanchangView.h"
#include "platform/web/web_platform.h"

namespace {

std::unique_ptr<platform::WebPlatform> webPlatform;
PanchangView* view = nullptr;

}  // namespace

int main() {
    webPlatform = std::make_unique<platform::WebPlatform>(
        art::panchangArt(), platform::HouseCreatives{"creatives/banner.svg", "creatives/interstitial.svg"},
        [](const platform::WebView& webView) { return view ? app::fieldHolding(*view, webView) : std::string(); });
    auto main = std::make_unique<PanchangView>(*webPlatform);
    view = main.get();
    webPlatform->start(std::move(main));
    // The runtime stays up after main returns; the page's events drive it.
    return 0;
}
