// Advertising, reachability, lifecycle and the exit keys.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/registry/LevelLoader.h"
#include "tests/core/support/started_app.h"

namespace {

using platform::KeyCode;

struct DrawCase {
    double draw;
    double adsNum;
    const char* banner;
    const char* interstitial;
};

TEST(Services, DrawChoosesTheAdvertisementUnits) {
    const DrawCase cases[] = {
        {0.2499, 2, BANNER_UNIT_A, INTERSTITIAL_UNIT_A},
        {0.25, 3, BANNER_UNIT_B, INTERSTITIAL_UNIT_B},
        {0.04, 0, BANNER_UNIT_A, INTERSTITIAL_UNIT_A},
        {0.97, 10, BANNER_UNIT_B, INTERSTITIAL_UNIT_B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        StartedApp app(2025, 2, 15, c.draw);
        EXPECT_EQ(app.view.adsNum, c.adsNum);
        EXPECT_TRUE(app.platform.ads().isInitialised());
        EXPECT_TRUE(app.platform.ads().parameters().empty());
        EXPECT_EQ(app.platform.ads().bannerRequests(), std::vector<std::string>{c.banner});
        EXPECT_EQ(app.platform.ads().interstitialRequests(), std::vector<std::string>{c.interstitial});
    }
    EXPECT_NE(std::string(BANNER_UNIT_A), BANNER_UNIT_B);
    EXPECT_NE(std::string(INTERSTITIAL_UNIT_A), INTERSTITIAL_UNIT_B);
}

struct DismissalCase {
    const char* what;
    bool onDisplay;
    bool active;
    bool opensForecast;
};

TEST(Services, DismissedInterstitialOpensRasiphalamOnlyWhenAwayOrInactive) {
    const DismissalCase cases[] = {
        {"on display and active", true, true, false},
        {"on display, inactive", true, false, true},
        {"off the display, active", false, true, true},
        {"off the display, inactive", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartedApp app(2025, 2, 15);
        app.platform.ads().loadInterstitial();
        app.tapPlaced("Rasipal_Mc");
        if (!c.active) app.platform.app().deactivate();
        std::unique_ptr<platform::DisplayObject> taken;
        if (!c.onDisplay) taken = app.surface().removeChild(app.view);
        app.platform.ads().dismissInterstitial();
        EXPECT_EQ(app.onSurface("Jothisyam").size(), c.opensForecast ? 1u : 0u);
        EXPECT_EQ(app.platform.liveWebViews().size(), c.opensForecast ? 1u : 0u);
        if (c.opensForecast) {
            EXPECT_EQ(app.forecastScreen()->childAs<platform::Symbol>("J_mesh")->look(), 2);
            EXPECT_EQ(app.view.rasifalXML, &LevelLoader::mesh_2025);
        }
        if (taken) app.platform.placeOnDisplay(std::move(taken));
    }
}

// A platform that lets a tap through while the interstitial is up: the tab's
// screen is open when the dismissal arrives, and the dismissal leaves it.
TEST(Services, ALateDismissalLeavesTheScreenATabOpened) {
    for (const char* tab : {"panchang_mc", "festivalsBtn", "Rasipal_Mc"}) {
        SCOPED_TRACE(tab);
        StartedApp app(2025, 2, 15);
        app.platform.ads().loadInterstitial();
        app.tapPlaced("Rasipal_Mc");
        ASSERT_TRUE(app.platform.ads().isInterstitialShowing());
        app.surface().setFullScreenOverlay(false);
        ASSERT_TRUE(app.tapPlaced(tab));
        app.platform.app().deactivate();
        const std::string before = app.describe();
        app.platform.ads().dismissInterstitial();
        EXPECT_EQ(app.describe(), before);
        EXPECT_LE(app.onSurface("Jothisyam").size() + app.onSurface("FestivalBG").size(), 1u);
    }
}

TEST(Services, BannerEventsChangeNothingOnScreen) {
    StartedApp app(2025, 2, 15);
    const std::string before = app.describe();
    app.platform.ads().receiveBanner();
    EXPECT_EQ(app.describe(), before);
    app.platform.ads().failBanner();
    EXPECT_EQ(app.describe(), before);
    EXPECT_EQ(app.platform.ads().bannerRequests().size(), 1u);
}

TEST(Services, LifecycleFollowsActivation) {
    StartedApp app(2025, 2, 15);
    EXPECT_TRUE(app.view.isAppActive);
    app.platform.app().deactivate();
    EXPECT_FALSE(app.view.isAppActive);
    app.platform.app().activate();
    EXPECT_TRUE(app.view.isAppActive);
}

struct KeyCase {
    KeyCode key;
    bool exits;
};

TEST(Services, BackMenuAndSearchExitOnEveryScreen) {
    const KeyCase keys[] = {
        {KeyCode::back, true},
        {KeyCode::menu, true},
        {KeyCode::search, true},
        {static_cast<KeyCode>('A'), false},
        {static_cast<KeyCode>(13), false},
    };
    for (const char* tab : {"panchang_mc", "festivalsBtn", "Rasipal_Mc"}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(tab) + " key " + std::to_string(static_cast<unsigned>(k.key)));
            StartedApp app(2025, 2, 15);
            app.tapPlaced(tab);
            const std::string before = app.describe();
            app.platform.app().pressKey(k.key);
            EXPECT_EQ(app.platform.exitRequested(), k.exits);
            EXPECT_EQ(app.describe(), before);
        }
    }
}

TEST(Services, ReachabilityPollsTheLoopbackAddressAndChangesNothing) {
    StartedApp app(2025, 2, 15);
    const auto monitors = app.platform.reachabilityMonitors();
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(monitors[0]->address(), POLL_ADDRESS);
    EXPECT_EQ(std::string(POLL_ADDRESS).rfind("http://127.0.0.1", 0), 0u);
    EXPECT_EQ(monitors[0]->pollInterval(), std::chrono::milliseconds(1000));
    EXPECT_TRUE(monitors[0]->isStarted());
    EXPECT_FALSE(monitors[0]->statusReports().empty());
    const std::string before = app.describe();
    app.platform.reportNetworkStatus(platform::NetworkStatus::unavailable);
    app.platform.reportNetworkStatus(platform::NetworkStatus::available);
    EXPECT_EQ(app.describe(), before);
}

TEST(Services, LocalStoreKelmorIsOpenedAndLeftEmpty) {
    StartedApp app(2025, 2, 15);
    EXPECT_EQ(app.platform.openedStores(), std::vector<std::string>{"Kelmor"});
    EXPECT_EQ(app.view.localStore, &app.platform.openLocalStore("Kelmor"));
}

}  // namespace
