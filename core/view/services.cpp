// Advertising, reachability, the app's activation and the exit keys.
#include "core/build_settings.h"
#include "core/rules/ad_variant.h"
#include "core/view/PanchangView.h"

using namespace platform;

void PanchangView::setUpAdvertising() {
    adClient.initialise({});
    const AdHandler handler(this, &PanchangView::onAdEvent);
    adClient.bannerReceived().subscribe(handler);
    adClient.bannerFailed().subscribe(handler);
    adClient.interstitialDismissed().subscribe(handler);
    const bool variantA = ad_variant::isVariantA(adsNum);
    adClient.showBanner(std::string(variantA ? build_settings::bannerUnitA : build_settings::bannerUnitB));
    adClient.cacheInterstitial(
        std::string(variantA ? build_settings::interstitialUnitA : build_settings::interstitialUnitB));
}

// Nothing in the app depends on the network.
void PanchangView::onNetworkStatus(const NetworkStatusEvent&) {}

void PanchangView::onAdEvent(const AdEvent& event) {
    if (event.kind != AdEventKind::interstitialDismissed) return;
    // A platform may let a tab tap through while the interstitial is up; the
    // screen that tap opened stays, and only the wait opens the forecast.
    if (!inInterstitialWait()) return;
    if (!isOnDisplay() || !isAppActive) showRasiView();
}

void PanchangView::onAppActivate(const AppEvent&) { isAppActive = true; }

void PanchangView::onAppDeactivate(const AppEvent&) { isAppActive = false; }

void PanchangView::CheckKeypress(const KeyEvent& event) {
    if (event.code == KeyCode::back || event.code == KeyCode::menu || event.code == KeyCode::search)
        platform_.lifecycle().exit();
}
