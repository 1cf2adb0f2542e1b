#include "platform/headless/headless_platform.h"

#include <algorithm>

namespace platform {

// Monitors deregister themselves when the app drops them; the registry is
// shared so that either side may go first.
struct HeadlessPlatform::MonitorRegistry {
    std::vector<HeadlessReachabilityMonitor*> live;
};

namespace {

class RegisteredMonitor : public HeadlessReachabilityMonitor {
public:
    RegisteredMonitor(std::string address, std::weak_ptr<std::vector<HeadlessReachabilityMonitor*>> registry)
        : HeadlessReachabilityMonitor(std::move(address)), registry_(std::move(registry)) {
        if (auto r = registry_.lock()) r->push_back(this);
    }
    ~RegisteredMonitor() override {
        if (auto r = registry_.lock()) std::erase(*r, this);
    }

private:
    std::weak_ptr<std::vector<HeadlessReachabilityMonitor*>> registry_;
};

}  // namespace

HeadlessPlatform::HeadlessPlatform(const ArtLibrary& art)
    : art_(art),
      surface_(std::make_unique<Surface>()),
      adClient_(*surface_),
      monitors_(std::make_shared<MonitorRegistry>()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

std::unique_ptr<ReachabilityMonitor> HeadlessPlatform::createReachabilityMonitor(std::string address) {
    // Alias the registry's list so a monitor holds no reference to the platform.
    std::shared_ptr<std::vector<HeadlessReachabilityMonitor*>> list(monitors_, &monitors_->live);
    return std::make_unique<RegisteredMonitor>(std::move(address), list);
}

LocalStore& HeadlessPlatform::openLocalStore(const std::string& name) {
    openedStores_.push_back(name);
    auto& store = stores_[name];
    if (!store) store = std::make_unique<MemoryLocalStore>(name);
    return *store;
}

void HeadlessPlatform::setDate(int fullYear, int month, int dayOfMonth) {
    clock_.setNow({fullYear, month, dayOfMonth, 9, 0, 0});
}

bool HeadlessPlatform::tap(const DisplayObject& object) {
    return tapAtSurface(object.boundsOnSurface().centre());
}

bool HeadlessPlatform::tap(const DisplayObject& object, Point local) {
    return tapAtSurface(object.toSurface(local));
}

std::vector<WebViewState> HeadlessPlatform::liveWebViews() const {
    std::vector<WebViewState> states;
    for (const WebViewItem& webView : displayList().webViews)
        states.push_back({webView.viewport, std::string(webView.content)});
    return states;
}

namespace {

DisplayObject* resolve(DisplayObject* from, std::string_view path) {
    if (path.empty()) return from;
    const auto slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto* container = dynamic_cast<DisplayContainer*>(from);
    if (!container) return nullptr;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        DisplayObject* child = container->childAt(i);
        if (segment != "*" && child->name() != segment) continue;
        if (DisplayObject* found = resolve(child, rest)) return found;
    }
    return nullptr;
}

}  // namespace

DisplayObject* HeadlessPlatform::find(std::string_view path) const { return resolve(surface_.get(), path); }

namespace {

const DisplayItem* drawnAt(const HeadlessPlatform& platform, const DisplayList& list, std::string_view path,
                           DisplayItem::Kind kind) {
    const DisplayObject* object = platform.find(path);
    const DisplayItem* item = object ? list.find(object->id()) : nullptr;
    return item && item->kind == kind ? item : nullptr;
}

}  // namespace

int HeadlessPlatform::lookAt(std::string_view path) const {
    const DisplayList list = displayList();
    const DisplayItem* item = drawnAt(*this, list, path, DisplayItem::Kind::symbol);
    return item ? item->look : 0;
}

std::optional<Colour> HeadlessPlatform::textColorAt(std::string_view path) const {
    const DisplayList list = displayList();
    const DisplayItem* item = drawnAt(*this, list, path, DisplayItem::Kind::text);
    if (!item) return std::nullopt;
    return item->style.colour;
}

std::vector<HeadlessReachabilityMonitor*> HeadlessPlatform::reachabilityMonitors() const {
    return monitors_->live;
}

void HeadlessPlatform::reportNetworkStatus(NetworkStatus status) {
    // A handler may drop a monitor; report only to those still held.
    for (HeadlessReachabilityMonitor* monitor : reachabilityMonitors())
        if (std::find(monitors_->live.begin(), monitors_->live.end(), monitor) != monitors_->live.end())
            monitor->report(status);
}

}  // namespace platform
