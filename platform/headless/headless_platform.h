#pragma once
// The platform the tests hand the app: a surface with no screen behind it and
// services that do only what the test tells them. Every event is delivered
// at once, on the test's own thread, when the test fires it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_list.h"
#include "platform/headless/headless_services.h"
#include "platform/platform.h"

namespace platform {

struct WebViewState {
    Rect viewport;
    std::string content;
};

class HeadlessPlatform : public Platform {
public:
    // The art must outlive the platform.
    explicit HeadlessPlatform(const ArtLibrary& art);
    ~HeadlessPlatform() override;

    Surface& surface() override { return *surface_; }
    const ArtLibrary& art() const override { return art_; }
    const DeviceClock& clock() const override { return clock_; }
    RandomSource& random() override { return random_; }
    AdClient& adClient() override { return adClient_; }
    AppLifecycle& lifecycle() override { return lifecycle_; }
    std::unique_ptr<ReachabilityMonitor> createReachabilityMonitor(std::string address) override;
    LocalStore& openLocalStore(const std::string& name) override;

    // The device.
    void setScreenSize(double width, double height) { surface_->setScreenSize(width, height); }
    // month 0 January .. 11 December; the time of day is 09:00.
    void setDate(int fullYear, int month, int dayOfMonth);
    void setNow(LocalDateTime now) { clock_.setNow(now); }
    void setRandomDraw(double draw) { random_.setDraw(draw); }

    // Places `view` on the display as the bottom child of the surface and
    // returns it, so its placed-on-display handlers run.
    template <class T>
    T& placeOnDisplay(std::unique_ptr<T> view) { return surface_->addChild(std::move(view)); }

    // Taps; each returns whether the tap reached the display tree.
    bool tapAtScreen(double x, double y) { return surface_->tapAtScreen(x, y); }
    bool tapAtSurface(Point onSurface) { return surface_->tapAt(onSurface); }
    // At the centre of the object's box, or at a point in its own
    // coordinates; whatever lies on top there takes the tap.
    bool tap(const DisplayObject& object);
    bool tap(const DisplayObject& object, Point local);

    // What is on screen, as a backend would be handed it now.
    DisplayList displayList() const { return displayListOf(*surface_); }
    std::vector<WebViewState> liveWebViews() const;
    // The object at a path of instance names from the surface, such as
    // "dayHolder/Day_5/AP_mc"; a leading "*/" looks one level down through
    // any child (for the app's unnamed main view). None if nothing is there.
    DisplayObject* find(std::string_view path) const;
    // The look drawn for the symbol at `path`, or 0 when there is none.
    int lookAt(std::string_view path) const;
    // The colour drawn for the text field at `path`, if there is one.
    std::optional<Colour> textColorAt(std::string_view path) const;

    // The services as the test sees them.
    HeadlessAdClient& ads() { return adClient_; }
    HeadlessLifecycle& app() { return lifecycle_; }
    const HeadlessRandom& randomSource() const { return random_; }
    // Monitors the app created and still holds, oldest first.
    std::vector<HeadlessReachabilityMonitor*> reachabilityMonitors() const;
    // Sends the report to every started monitor.
    void reportNetworkStatus(NetworkStatus status);
    const std::vector<std::string>& openedStores() const { return openedStores_; }
    bool exitRequested() const { return lifecycle_.exitRequests() > 0; }

private:
    struct MonitorRegistry;

    const ArtLibrary& art_;
    std::unique_ptr<Surface> surface_;
    HeadlessClock clock_;
    HeadlessRandom random_;
    HeadlessAdClient adClient_;
    HeadlessLifecycle lifecycle_;
    std::shared_ptr<MonitorRegistry> monitors_;
    std::map<std::string, std::unique_ptr<MemoryLocalStore>, std::less<>> stores_;
    std::vector<std::string> openedStores_;
};

}  // namespace platform
