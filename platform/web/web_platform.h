#pragma once
// The browser backend (WebAssembly). The page's script forwards the
// browser's events here; after each one is delivered the surface's display
// list goes back to the script, which only turns it into DOM. Taps are
// routed by the surface, looks and web view lifetimes are the app's: the
// page adds no behaviour of its own.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

// The house advertisements shipped with the app, by address on the site.
struct HouseCreatives {
    std::string banner;
    std::string interstitial;
};

class WebPlatform : public Platform {
public:
    // What the page calls a web view (its `data-instance`); empty for none.
    using WebViewNamer = std::function<std::string(const WebView&)>;

    // The art must outlive the platform. There is one platform per page.
    WebPlatform(const ArtLibrary& art, HouseCreatives creatives, WebViewNamer webViewName);
    ~WebPlatform() override;

    Surface& surface() override { return surface_; }
    const ArtLibrary& art() const override { return art_; }
    const DeviceClock& clock() const override;
    RandomSource& random() override;
    AdClient& adClient() override;
    AppLifecycle& lifecycle() override;
    std::unique_ptr<ReachabilityMonitor> createReachabilityMonitor(std::string address) override;
    LocalStore& openLocalStore(const std::string& name) override;

    // Places `view` on the display, which starts the app, and draws it.
    void start(std::unique_ptr<DisplayObject> view);

    // The page's events; each is one delivered event, drawn afterwards.
    // Nothing is delivered once the app has exited.
    void resize(double width, double height);
    void tap(double x, double y);
    void keyDown(std::uint32_t code);
    void setActive(bool active);
    void bannerLoaded(bool loaded);
    void interstitialLoaded(bool loaded);
    void interstitialClosed();
    void probeAnswered(int monitor, bool reached);

    static WebPlatform* instance() { return instance_; }

private:
    class Clock;
    class Random;
    class Ads;
    class Lifecycle;
    class Monitor;
    class Store;

    // Runs an event and draws what it left on the surface. An event raised
    // while another is delivered (showing the interstitial deactivates the
    // app) is delivered after it, as a phone would.
    void deliver(std::function<void()> event);
    void draw();
    void exit();

    const ArtLibrary& art_;
    WebViewNamer webViewName_;
    Surface surface_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::map<int, Monitor*> monitors_;
    int nextMonitor_ = 1;
    std::map<std::string, std::unique_ptr<Store>> stores_;
    std::deque<std::function<void()>> pending_;
    bool delivering_ = false;
    bool exited_ = false;

    static WebPlatform* instance_;
};

}  // namespace platform
