#include "platform/headless/headless_services.h"

#include <stdexcept>

#include "platform/display/surface.h"

namespace platform {

void HeadlessRandom::setDraw(double draw) {
    if (!(draw >= 0 && draw < 1)) throw std::invalid_argument("a draw lies in [0, 1)");
    draw_ = draw;
}

double HeadlessRandom::next() {
    ++drawCount_;
    return draw_;
}

void HeadlessAdClient::initialise(const AdParameters& parameters) {
    initialised_ = true;
    parameters_ = parameters;
}

void HeadlessAdClient::showBanner(const std::string& unitId) { bannerRequests_.push_back(unitId); }

void HeadlessAdClient::cacheInterstitial(const std::string& unitId) {
    interstitialRequests_.push_back(unitId);
    interstitialReady_ = false;
}

void HeadlessAdClient::showInterstitial() {
    if (!interstitialReady_) return;
    interstitialReady_ = false;
    interstitialShowing_ = true;
    ++interstitialShows_;
    surface_.setFullScreenOverlay(true);
}

void HeadlessAdClient::receiveBanner() {
    if (bannerRequests_.empty()) return;
    surface_.showBanner(bannerHeight);
    bannerReceived_.fire({AdEventKind::bannerReceived});
}

void HeadlessAdClient::failBanner() {
    if (bannerRequests_.empty()) return;
    surface_.hideBanner();
    bannerFailed_.fire({AdEventKind::bannerFailed});
}

void HeadlessAdClient::loadInterstitial() {
    if (!interstitialRequests_.empty() && !interstitialShowing_) interstitialReady_ = true;
}

void HeadlessAdClient::dismissInterstitial() {
    if (!interstitialShowing_) return;
    interstitialShowing_ = false;
    surface_.setFullScreenOverlay(false);
    interstitialDismissed_.fire({AdEventKind::interstitialDismissed});
}

void HeadlessReachabilityMonitor::report(NetworkStatus status) {
    if (started_) statusReports_.fire({status, address()});
}

}  // namespace platform
