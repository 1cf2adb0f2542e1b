// The headless advertisement client: calls are recorded, the interstitial
// is ready only once loaded and is used up when shown, and a received
// banner lies over the bottom of the screen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/surface.h"
#include "platform/headless/headless_services.h"

namespace {

using namespace platform;

struct AdLog {
    std::vector<AdEventKind> events;
    void onAdEvent(const AdEvent& e) { events.push_back(e.kind); }
};

class AdClientTest : public ::testing::Test {
protected:
    AdClientTest() {
        for (auto* source : {&ads.bannerReceived(), &ads.bannerFailed(), &ads.interstitialDismissed()}) {
            source->subscribe(AdHandler(&log, &AdLog::onAdEvent));
            source->subscribe(AdHandler(&log, &AdLog::onAdEvent));
        }
    }
    Surface surface;
    HeadlessAdClient ads{surface};
    AdLog log;
};

TEST_F(AdClientTest, TheInterstitialIsReadyOnlyFromLoadUntilShown) {
    ads.loadInterstitial();
    EXPECT_FALSE(ads.isInterstitialReady()) << "nothing was requested";
    ads.showInterstitial();
    EXPECT_EQ(ads.interstitialShows(), 0);

    ads.initialise({});
    ads.cacheInterstitial("unit-i");
    EXPECT_FALSE(ads.isInterstitialReady()) << "requested, not yet loaded";
    ads.loadInterstitial();
    EXPECT_TRUE(ads.isInterstitialReady());

    EXPECT_TRUE(surface.tapAt({290, 500}));
    ads.showInterstitial();
    ads.showInterstitial();
    EXPECT_EQ(ads.interstitialShows(), 1);
    EXPECT_FALSE(surface.tapAt({290, 500})) << "the interstitial covers the screen";
    EXPECT_TRUE(ads.isInterstitialShowing());
    EXPECT_FALSE(ads.isInterstitialReady()) << "used up";
    ads.loadInterstitial();
    EXPECT_FALSE(ads.isInterstitialReady()) << "not while it is on screen";

    ads.dismissInterstitial();
    EXPECT_TRUE(surface.tapAt({290, 500}));
    ads.dismissInterstitial();
    EXPECT_EQ(log.events, (std::vector<AdEventKind>{AdEventKind::interstitialDismissed}));
    EXPECT_EQ(ads.interstitialRequests(), (std::vector<std::string>{"unit-i"}));
}

TEST_F(AdClientTest, AReceivedBannerBlocksTheBottomOfTheScreenAndAFailedOneNothing) {
    surface.stretchToScreen(1080, 2340);
    ads.receiveBanner();
    EXPECT_TRUE(log.events.empty()) << "no banner was requested";

    ads.initialise({{"childDirected", "false"}});
    ads.showBanner("unit-b");
    EXPECT_FALSE(surface.bannerOnScreen()) << "requested, not yet received";
    EXPECT_TRUE(surface.tapAtScreen(540, 2339));

    ads.receiveBanner();
    EXPECT_EQ(surface.bannerOnScreen(), (Rect{0, 2340 - HeadlessAdClient::bannerHeight, 1080, HeadlessAdClient::bannerHeight}));
    EXPECT_FALSE(surface.tapAtScreen(540, 2339));
    EXPECT_FALSE(surface.tapAtScreen(0, 2340 - HeadlessAdClient::bannerHeight));
    EXPECT_TRUE(surface.tapAtScreen(540, 2340 - HeadlessAdClient::bannerHeight - 1));

    ads.failBanner();
    EXPECT_TRUE(surface.tapAtScreen(540, 2339));
    EXPECT_EQ(log.events, (std::vector<AdEventKind>{AdEventKind::bannerReceived, AdEventKind::bannerFailed}));
    EXPECT_EQ(ads.bannerRequests(), (std::vector<std::string>{"unit-b"}));
    EXPECT_EQ(ads.parameters().at("childDirected"), "false");
}

}  // namespace
