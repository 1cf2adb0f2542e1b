#pragma once
// The app assembled on the headless platform, for the tests and benchmarks.
#include "core/view/PanchangView.h"
#include "platform/headless/headless_platform.h"

namespace app {

// The headless platform drawing the app's own art.
class HeadlessAppPlatform : public platform::HeadlessPlatform {
public:
    HeadlessAppPlatform();
};

// Places the main view on the display, which starts the app.
PanchangView& startApp(platform::HeadlessPlatform& platform);

}  // namespace app
