#pragma once
// Services that tests drive by hand: nothing here reads a real clock, draws
// a real random number or touches the network.
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_client.h"
#include "platform/services/app_lifecycle.h"
#include "platform/services/device_clock.h"
#include "platform/services/random_source.h"
#include "platform/services/reachability_monitor.h"

namespace platform {

class Surface;

class HeadlessClock : public DeviceClock {
public:
    LocalDateTime now() const override { return now_; }
    void setNow(LocalDateTime now) { now_ = now; }

private:
    LocalDateTime now_{2025, 0, 1, 9, 0, 0};
};

class HeadlessRandom : public RandomSource {
public:
    // Every later draw gives `draw` until it is set again. Throws
    // std::invalid_argument outside [0, 1).
    void setDraw(double draw);
    double next() override;
    int drawCount() const { return drawCount_; }

private:
    double draw_ = 0;
    int drawCount_ = 0;
};

// Records the app's calls; the test decides when the network would answer.
class HeadlessAdClient : public AdClient {
public:
    // Banner height in screen points while a banner is shown.
    static constexpr double bannerHeight = 50;

    explicit HeadlessAdClient(Surface& surface) : surface_(surface) {}

    void initialise(const AdParameters& parameters) override;
    void showBanner(const std::string& unitId) override;
    void cacheInterstitial(const std::string& unitId) override;
    bool isInterstitialReady() const override { return interstitialReady_; }
    void showInterstitial() override;

    bool isInitialised() const { return initialised_; }
    const AdParameters& parameters() const { return parameters_; }
    const std::vector<std::string>& bannerRequests() const { return bannerRequests_; }
    const std::vector<std::string>& interstitialRequests() const { return interstitialRequests_; }
    int interstitialShows() const { return interstitialShows_; }
    bool isInterstitialShowing() const { return interstitialShowing_; }

    // A banner arrives: it is laid over the bottom of the screen and the
    // banner-received event fires. Ignored before any banner request.
    void receiveBanner();
    // The banner request fails: nothing is shown, the failure event fires.
    void failBanner();
    // The requested interstitial has loaded. Ignored before any request.
    void loadInterstitial();
    // The shown interstitial, which keeps taps from the surface, is closed;
    // the dismissal event fires. Ignored while none is shown.
    void dismissInterstitial();

private:
    Surface& surface_;
    bool initialised_ = false;
    AdParameters parameters_;
    std::vector<std::string> bannerRequests_;
    std::vector<std::string> interstitialRequests_;
    bool interstitialReady_ = false;
    bool interstitialShowing_ = false;
    int interstitialShows_ = 0;
};

// Probes nothing; reports come when the test fires them.
class HeadlessReachabilityMonitor : public ReachabilityMonitor {
public:
    using ReachabilityMonitor::ReachabilityMonitor;
    void start() override { started_ = true; }
    // Delivers a report if the monitor has been started.
    void report(NetworkStatus status);
};

class HeadlessLifecycle : public AppLifecycle {
public:
    void exit() override { ++exitRequests_; }
    int exitRequests() const { return exitRequests_; }

    void activate() { activated_.fire({}); }
    void deactivate() { deactivated_.fire({}); }
    void pressKey(KeyCode code) { keyDown_.fire({code}); }

private:
    int exitRequests_ = 0;
};

}  // namespace platform
