#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/display/display_list.h"

// The page's side, in web_platform.js.
EM_JS(void, web_draw, (const char* list), { PanchangWeb.draw(UTF8ToString(list)); });
EM_JS(void, web_now, (int* out), {
    const d = new Date();
    const fields = [d.getFullYear(), d.getMonth(), d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()];
    fields.forEach((v, i) => { HEAP32[(out >> 2) + i] = v; });
});
EM_JS(double, web_random, (), {
    const word = new Uint32Array(1);
    crypto.getRandomValues(word);
    return word[0] / 4294967296;
});
EM_JS(void, web_load_banner, (const char* url), { PanchangWeb.loadBanner(UTF8ToString(url)); });
EM_JS(void, web_load_interstitial, (const char* url), { PanchangWeb.loadInterstitial(UTF8ToString(url)); });
EM_JS(void, web_screen, (double* out), {
    HEAPF64[out >> 3] = window.innerWidth;
    HEAPF64[(out >> 3) + 1] = window.innerHeight;
});
EM_JS(void, web_start_probe, (int id, const char* address, int intervalMs),
      { PanchangWeb.startProbe(id, UTF8ToString(address), intervalMs); });
EM_JS(void, web_stop_probe, (int id), { PanchangWeb.stopProbe(id); });
EM_JS(void, web_store_set, (const char* key, const char* value),
      { PanchangWeb.storeSet(UTF8ToString(key), UTF8ToString(value)); });
EM_JS(void, web_store_remove, (const char* key), { PanchangWeb.storeRemove(UTF8ToString(key)); });
EM_JS(char*, web_store_get, (const char* key), {
    const value = PanchangWeb.storeGet(UTF8ToString(key));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
});
EM_JS(void, web_exit, (), { PanchangWeb.exit(); });

namespace platform {

WebPlatform* WebPlatform::instance_ = nullptr;

namespace {

// Height of the house banner, in screen points: the phones' standard banner.
constexpr double bannerHeight = 50;

// Writes the display list for the page; the separators are its only state.
class Json {
public:
    Json& raw(std::string_view text) {
        separate();
        out_.append(text);
        return *this;
    }
    Json& key(std::string_view name) {
        separate();
        quoted(name);
        out_ += ':';
        fresh_ = true;
        return *this;
    }
    Json& number(double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        return raw(buffer);
    }
    Json& boolean(bool value) { return raw(value ? "true" : "false"); }
    Json& string(std::string_view text) {
        separate();
        quoted(text);
        return *this;
    }
    Json& open(char bracket) {
        separate();
        out_ += bracket;
        fresh_ = true;
        return *this;
    }
    Json& close(char bracket) {
        out_ += bracket;
        fresh_ = false;
        return *this;
    }
    Json& rect(const Rect& r) {
        return key("x").number(r.x).key("y").number(r.y).key("w").number(r.width).key("h").number(r.height);
    }
    const std::string& text() const { return out_; }

private:
    void separate() {
        if (!fresh_) out_ += ',';
        fresh_ = false;
    }
    void quoted(std::string_view text) {
        out_ += '"';
        for (unsigned char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out_ += buffer;
            } else {
                out_ += static_cast<char>(c);
            }
        }
        out_ += '"';
    }
    std::string out_;
    bool fresh_ = true;
};

const char* alignName(TextAlign align) {
    switch (align) {
        case TextAlign::left: return "left";
        case TextAlign::centre: return "center";
        case TextAlign::right: return "right";
    }
    return "center";
}

void writeTextStyle(Json& json, const TextStyle& style) {
    json.key("colour").number(style.colour).key("size").number(style.fontSize).key("bold").boolean(style.bold);
    json.key("align").string(alignName(style.align));
}

// A look's boxes and labels in the symbol's own design units; the page
// scales them with the surface.
void writeLook(Json& json, const LookArt& look) {
    json.key("boxes").open('[');
    for (const BoxArt& box : look.boxes) {
        json.open('{').rect(box.box).key("fill").number(box.fill);
        if (box.fillBottom) json.key("fillBottom").number(*box.fillBottom);
        json.key("radius").number(box.cornerRadius).key("circle").boolean(box.circle);
        if (box.stroke) json.key("stroke").number(*box.stroke).key("strokeWidth").number(box.strokeWidth);
        json.close('}');
    }
    json.close(']').key("labels").open('[');
    for (const LabelArt& label : look.labels) {
        json.open('{').rect(label.box).key("text").string(label.text);
        writeTextStyle(json, label.style);
        json.close('}');
    }
    json.close(']');
}

// The width a page asks its web view for in its viewport meta ("width=400"),
// or 0 when it names none.
double pageWidthOf(std::string_view html) {
    const auto meta = html.find("viewport");
    if (meta == std::string_view::npos) return 0;
    const auto width = html.find("width=", meta);
    if (width == std::string_view::npos) return 0;
    double value = 0;
    for (auto i = width + 6; i < html.size() && html[i] >= '0' && html[i] <= '9'; ++i)
        value = value * 10 + (html[i] - '0');
    return value;
}

}  // namespace

class WebPlatform::Clock : public DeviceClock {
public:
    LocalDateTime now() const override {
        int f[6];
        web_now(f);
        return {f[0], f[1], f[2], f[3], f[4], f[5]};
    }
};

class WebPlatform::Random : public RandomSource {
public:
    double next() override { return web_random(); }
};

// Serves the house creatives shipped with the site: no network is asked.
class WebPlatform::Ads : public AdClient {
public:
    Ads(WebPlatform& platform, HouseCreatives creatives) : platform_(platform), creatives_(std::move(creatives)) {}

    void initialise(const AdParameters&) override {}
    void showBanner(const std::string&) override { web_load_banner(creatives_.banner.c_str()); }
    void cacheInterstitial(const std::string&) override {
        ready_ = false;
        web_load_interstitial(creatives_.interstitial.c_str());
    }
    bool isInterstitialReady() const override { return ready_; }
    void showInterstitial() override;

    void bannerLoaded(bool loaded) {
        if (loaded) {
            platform_.surface_.showBanner(bannerHeight);
            bannerReceived_.fire({AdEventKind::bannerReceived});
        } else {
            platform_.surface_.hideBanner();
            bannerFailed_.fire({AdEventKind::bannerFailed});
        }
    }
    void interstitialLoaded(bool loaded) { ready_ = loaded && !showing_; }
    void closed();
    bool isShowing() const { return showing_; }

private:
    WebPlatform& platform_;
    HouseCreatives creatives_;
    bool ready_ = false;
    bool showing_ = false;
};

class WebPlatform::Lifecycle : public AppLifecycle {
public:
    explicit Lifecycle(WebPlatform& platform) : platform_(platform) {}
    void exit() override { platform_.exit(); }

    void setActive(bool active) {
        if (active == active_) return;
        active_ = active;
        (active ? activated_ : deactivated_).fire({});
    }
    void keyDown(std::uint32_t code) { keyDown_.fire({static_cast<KeyCode>(code)}); }

private:
    WebPlatform& platform_;
    bool active_ = true;
};

void WebPlatform::Ads::showInterstitial() {
    if (!ready_) return;
    ready_ = false;
    showing_ = true;
    platform_.surface_.setFullScreenOverlay(true);
    // The advertisement takes the foreground.
    platform_.deliver([this] { platform_.lifecycle_->setActive(false); });
}

void WebPlatform::Ads::closed() {
    if (!showing_) return;
    showing_ = false;
    platform_.surface_.setFullScreenOverlay(false);
    interstitialDismissed_.fire({AdEventKind::interstitialDismissed});
    platform_.deliver([this] { platform_.lifecycle_->setActive(true); });
}

class WebPlatform::Monitor : public ReachabilityMonitor {
public:
    Monitor(WebPlatform& platform, int id, std::string address)
        : ReachabilityMonitor(std::move(address)), platform_(platform), id_(id) {
        platform_.monitors_[id_] = this;
    }
    ~Monitor() override {
        if (started_) web_stop_probe(id_);
        platform_.monitors_.erase(id_);
    }
    void start() override {
        if (started_) return;
        started_ = true;
        web_start_probe(id_, address().c_str(), static_cast<int>(pollInterval().count()));
    }
    void answered(bool reached) {
        statusReports_.fire({reached ? NetworkStatus::available : NetworkStatus::unavailable, address()});
    }

private:
    WebPlatform& platform_;
    int id_;
};

// The browser's storage under the store's name. Values are kept in memory as
// well, so a store the browser refuses (private mode, full) still works for
// the run.
class WebPlatform::Store : public LocalStore {
public:
    using LocalStore::LocalStore;

    std::optional<std::string> get(const std::string& key) const override {
        if (auto kept = memory_.get(key)) return kept;
        char* stored = web_store_get(storageKey(key).c_str());
        if (!stored) return std::nullopt;
        std::string value(stored);
        std::free(stored);
        return value;
    }
    void set(const std::string& key, std::string value) override {
        web_store_set(storageKey(key).c_str(), value.c_str());
        memory_.set(key, std::move(value));
    }
    void remove(const std::string& key) override {
        web_store_remove(storageKey(key).c_str());
        memory_.remove(key);
    }

private:
    std::string storageKey(const std::string& key) const { return name() + "/" + key; }
    MemoryLocalStore memory_{name()};
};

WebPlatform::WebPlatform(const ArtLibrary& art, HouseCreatives creatives, WebViewNamer webViewName)
    : art_(art),
      webViewName_(std::move(webViewName)),
      clock_(std::make_unique<Clock>()),
      random_(std::make_unique<Random>()),
      ads_(std::make_unique<Ads>(*this, std::move(creatives))),
      lifecycle_(std::make_unique<Lifecycle>(*this)) {
    instance_ = this;
}

WebPlatform::~WebPlatform() { instance_ = nullptr; }

const DeviceClock& WebPlatform::clock() const { return *clock_; }
RandomSource& WebPlatform::random() { return *random_; }
AdClient& WebPlatform::adClient() { return *ads_; }
AppLifecycle& WebPlatform::lifecycle() { return *lifecycle_; }

std::unique_ptr<ReachabilityMonitor> WebPlatform::createReachabilityMonitor(std::string address) {
    return std::make_unique<Monitor>(*this, nextMonitor_++, std::move(address));
}

LocalStore& WebPlatform::openLocalStore(const std::string& name) {
    auto& store = stores_[name];
    if (!store) store = std::make_unique<Store>(name);
    return *store;
}

void WebPlatform::start(std::unique_ptr<DisplayObject> view) {
    double screen[2];
    web_screen(screen);
    surface_.setScreenSize(screen[0], screen[1]);
    deliver([this, &view] { surface_.addChild(std::move(view)); });
}

void WebPlatform::resize(double width, double height) {
    deliver([=, this] { surface_.setScreenSize(width, height); });
}

void WebPlatform::tap(double x, double y) {
    deliver([=, this] { surface_.tapAtScreen(x, y); });
}

void WebPlatform::keyDown(std::uint32_t code) {
    deliver([=, this] { lifecycle_->keyDown(code); });
}

void WebPlatform::setActive(bool active) {
    // While the interstitial is up it holds the foreground; its close
    // gives the app back.
    if (ads_->isShowing()) return;
    deliver([=, this] { lifecycle_->setActive(active); });
}

void WebPlatform::bannerLoaded(bool loaded) {
    deliver([=, this] { ads_->bannerLoaded(loaded); });
}

void WebPlatform::interstitialLoaded(bool loaded) {
    deliver([=, this] { ads_->interstitialLoaded(loaded); });
}

void WebPlatform::interstitialClosed() {
    deliver([this] { ads_->closed(); });
}

void WebPlatform::probeAnswered(int monitor, bool reached) {
    deliver([=, this] {
        if (auto it = monitors_.find(monitor); it != monitors_.end()) it->second->answered(reached);
    });
}

void WebPlatform::deliver(std::function<void()> event) {
    if (exited_) return;
    pending_.push_back(std::move(event));
    if (delivering_) return;
    delivering_ = true;
    while (!pending_.empty() && !exited_) {
        auto next = std::move(pending_.front());
        pending_.pop_front();
        next();
        if (!exited_) draw();
    }
    pending_.clear();
    delivering_ = false;
}

void WebPlatform::exit() {
    if (exited_) return;
    exited_ = true;
    web_exit();
}

void WebPlatform::draw() {
    const DisplayList list = displayListOf(surface_);
    Json json;
    json.open('{');
    json.key("screen").open('{').key("w").number(list.screenWidth).key("h").number(list.screenHeight);
    json.key("sx").number(list.scaleX).key("sy").number(list.scaleY).close('}');
    json.key("items").open('[');
    for (const DisplayItem& item : list.items) {
        json.open('{').key("id").number(static_cast<double>(item.id)).key("name").string(item.instanceName);
        json.rect(item.onScreen);
        if (item.kind == DisplayItem::Kind::symbol) {
            json.key("look").number(item.look).key("symbol").string(item.symbolName);
            json.key("spoken").string(item.accessibleName);
            writeLook(json, *item.lookArt);
        } else {
            json.key("text").string(item.text);
            writeTextStyle(json, item.style);
        }
        json.close('}');
    }
    json.close(']');
    json.key("webViews").open('[');
    for (const WebViewItem& view : list.webViews) {
        json.open('{').key("id").number(static_cast<double>(view.id));
        json.key("name").string(webViewName_ ? webViewName_(*view.webView) : std::string());
        json.rect(view.onScreen).key("pageWidth").number(pageWidthOf(view.content));
        json.key("loads").number(view.loadCount).key("content").string(view.content).close('}');
    }
    json.close(']');
    json.key("banner");
    if (list.banner)
        json.open('{').rect(*list.banner).close('}');
    else
        json.raw("null");
    json.key("overlay").boolean(list.fullScreenOverlay);
    json.close('}');
    web_draw(json.text().c_str());
}

}  // namespace platform

// What the page calls.
extern "C" {
EMSCRIPTEN_KEEPALIVE void panchang_resize(double width, double height) {
    if (auto* p = platform::WebPlatform::instance()) p->resize(width, height);
}
EMSCRIPTEN_KEEPALIVE void panchang_tap(double x, double y) {
    if (auto* p = platform::WebPlatform::instance()) p->tap(x, y);
}
EMSCRIPTEN_KEEPALIVE void panchang_key(unsigned code) {
    if (auto* p = platform::WebPlatform::instance()) p->keyDown(code);
}
EMSCRIPTEN_KEEPALIVE void panchang_active(int active) {
    if (auto* p = platform::WebPlatform::instance()) p->setActive(active != 0);
}
EMSCRIPTEN_KEEPALIVE void panchang_banner(int loaded) {
    if (auto* p = platform::WebPlatform::instance()) p->bannerLoaded(loaded != 0);
}
EMSCRIPTEN_KEEPALIVE void panchang_interstitial(int loaded) {
    if (auto* p = platform::WebPlatform::instance()) p->interstitialLoaded(loaded != 0);
}
EMSCRIPTEN_KEEPALIVE void panchang_interstitial_closed() {
    if (auto* p = platform::WebPlatform::instance()) p->interstitialClosed();
}
EMSCRIPTEN_KEEPALIVE void panchang_probe(int monitor, int reached) {
    if (auto* p = platform::WebPlatform::instance()) p->probeAnswered(monitor, reached != 0);
}
}
