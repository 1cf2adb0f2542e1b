#include "app/headless/headless_app.h"

#include <memory>

#include "art/panchang_art.h"

namespace app {

HeadlessAppPlatform::HeadlessAppPlatform() : HeadlessPlatform(art::panchangArt()) {}

PanchangView& startApp(platform::HeadlessPlatform& platform) {
    return platform.placeOnDisplay(std::make_unique<PanchangView>(platform));
}

}  // namespace app
