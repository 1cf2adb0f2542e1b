// Start-up in its order: a trace of what the view asks of the platform, each
// entry noting what already stands at that moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless/headless_app.h"

using namespace platform;

namespace {

// Forwards to the headless services and writes down every call, with what the
// surface shows when it comes.
class TracingPlatform : public app::HeadlessAppPlatform {
public:
    std::vector<std::string> trace;

    TracingPlatform() : ads_(*this) {}

    std::unique_ptr<ReachabilityMonitor> createReachabilityMonitor(std::string address) override {
        note("monitor created");
        return HeadlessPlatform::createReachabilityMonitor(std::move(address));
    }
    LocalStore& openLocalStore(const std::string& name) override {
        note("store " + name + " opened");
        return HeadlessPlatform::openLocalStore(name);
    }
    RandomSource& random() override {
        note("draw");
        return HeadlessPlatform::random();
    }
    AdClient& adClient() override { return ads_; }
    AppLifecycle& lifecycle() override {
        note("lifecycle");
        return HeadlessPlatform::lifecycle();
    }

    // What stands now: the stretch, the monitor, the grid, the day panel and
    // the tap handlers of the arrows and the surface.
    std::string state() {
        const auto monitors = reachabilityMonitors();
        auto* holder = dynamic_cast<DisplayContainer*>(find("dayHolder"));
        std::size_t loaded = 0;
        for (const WebViewState& w : liveWebViews()) loaded += !w.content.empty();
        DisplayObject* previous = find("*/prevMonth");
        DisplayObject* next = find("*/nextMonth");
        return std::string(surface().isStretched() ? "stretched" : "unstretched") +
               (monitors.empty() ? "" : monitors.front()->isStarted() ? " monitor-started" : " monitor-idle") +
               " cells " + std::to_string(holder ? holder->childCount() : 0) + " pages " + std::to_string(loaded) +
               (previous && !previous->taps().empty() && next && !next->taps().empty() ? " arrows-wired" : "") +
               (surface().taps().empty() ? "" : " surface-wired");
    }
    void note(const std::string& call) { trace.push_back(call + " [" + state() + "]"); }

private:
    class TracingAds : public AdClient {
    public:
        explicit TracingAds(TracingPlatform& p) : p_(p) {}
        void initialise(const AdParameters& parameters) override {
            p_.note("ads initialised with " + std::to_string(parameters.size()) + " options");
            p_.ads().initialise(parameters);
        }
        void showBanner(const std::string& unitId) override {
            p_.note("banner " + std::to_string(subscribed()) + " subscribed");
            p_.ads().showBanner(unitId);
        }
        void cacheInterstitial(const std::string& unitId) override {
            p_.note("interstitial cached");
            p_.ads().cacheInterstitial(unitId);
        }
        bool isInterstitialReady() const override { return p_.ads().isInterstitialReady(); }
        void showInterstitial() override { p_.ads().showInterstitial(); }

    private:
        std::size_t subscribed() const {
            return bannerReceived_.size() + bannerFailed_.size() + interstitialDismissed_.size();
        }
        TracingPlatform& p_;
    };
    TracingAds ads_;
};

TEST(StartUpOrder, StepsRunInTheirOrderAndWireInputsOnlyAfterTheFirstGrid) {
    TracingPlatform platform;
    platform.setDate(2025, 2, 15);
    app::startApp(platform);
    const std::vector<std::string> expected = {
        "monitor created [stretched cells 0 pages 0]",
        "store Kelmor opened [stretched monitor-started cells 0 pages 0]",
        "draw [stretched monitor-started cells 0 pages 0]",
        "ads initialised with 0 options [stretched monitor-started cells 31 pages 3 arrows-wired surface-wired]",
        "banner 3 subscribed [stretched monitor-started cells 31 pages 3 arrows-wired surface-wired]",
        "interstitial cached [stretched monitor-started cells 31 pages 3 arrows-wired surface-wired]",
        "lifecycle [stretched monitor-started cells 31 pages 3 arrows-wired surface-wired]",
    };
    EXPECT_EQ(platform.trace, expected);
    EXPECT_EQ(platform.ads().bannerRequests().size(), 1u);
    EXPECT_EQ(platform.ads().interstitialRequests().size(), 1u);
}

}  // namespace
