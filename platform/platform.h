#pragma once
// Everything the app reaches of the platform: the surface, the art and the
// services. A backend (headless for the tests, a browser one for the app)
// provides one; every event it delivers arrives on the one event thread.
#include <memory>
#include <string>

#include "platform/art/art_library.h"
#include "platform/display/surface.h"
#include "platform/display/symbol.h"
#include "platform/display/text_field.h"
#include "platform/display/web_view.h"
#include "platform/services/ad_client.h"
#include "platform/services/app_lifecycle.h"
#include "platform/services/device_clock.h"
#include "platform/services/local_store.h"
#include "platform/services/random_source.h"
#include "platform/services/reachability_monitor.h"

namespace platform {

class Platform {
public:
    virtual ~Platform() = default;

    virtual Surface& surface() = 0;
    virtual const ArtLibrary& art() const = 0;
    virtual const DeviceClock& clock() const = 0;
    virtual RandomSource& random() = 0;
    // The advertisement client's one shared instance.
    virtual AdClient& adClient() = 0;
    virtual AppLifecycle& lifecycle() = 0;

    // A monitor for `address`, not yet started.
    virtual std::unique_ptr<ReachabilityMonitor> createReachabilityMonitor(std::string address) = 0;
    // The store of that name; the same store each time the name is opened.
    virtual LocalStore& openLocalStore(const std::string& name) = 0;

    // A new web view, not yet attached to the surface.
    virtual std::unique_ptr<WebView> createWebView() { return std::make_unique<WebView>(); }
};

}  // namespace platform
