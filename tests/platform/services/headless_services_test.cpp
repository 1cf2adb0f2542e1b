// The services a test drives by hand: random draws, reachability reports,
// local stores, lifecycle events, keys and the exit call.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "app/headless/headless_app.h"

namespace {

using namespace platform;

TEST(HeadlessRandom, GivesTheSetDrawAndRefusesOnesOutsideTheUnitInterval) {
    HeadlessRandom random;
    for (double draw : {0.0, 0.2499, 0.25, 0.97, std::nextafter(1.0, 0.0)}) {
        random.setDraw(draw);
        EXPECT_EQ(random.next(), draw);
    }
    for (double bad : {-0.01, 1.0, 1.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(random.setDraw(bad), std::invalid_argument) << bad;
    EXPECT_EQ(random.drawCount(), 5);
}

struct StatusLog {
    std::vector<NetworkStatus> reports;
    void onNetworkStatus(const NetworkStatusEvent& e) { reports.push_back(e.status); }
};

TEST(HeadlessReachability, ReportsReachOnlyStartedMonitorsTheAppStillHolds) {
    app::HeadlessAppPlatform platform;
    StatusLog log;
    auto monitor = platform.createReachabilityMonitor("http://127.0.0.1:9/");
    monitor->statusReports().subscribe(NetworkStatusHandler(&log, &StatusLog::onNetworkStatus));
    EXPECT_EQ(monitor->address(), "http://127.0.0.1:9/");

    platform.reportNetworkStatus(NetworkStatus::available);
    EXPECT_TRUE(log.reports.empty()) << "not started";

    monitor->setPollInterval(std::chrono::milliseconds(1000));
    monitor->start();
    platform.reportNetworkStatus(NetworkStatus::unavailable);
    platform.reportNetworkStatus(NetworkStatus::available);
    EXPECT_EQ(log.reports, (std::vector<NetworkStatus>{NetworkStatus::unavailable, NetworkStatus::available}));
    ASSERT_EQ(platform.reachabilityMonitors().size(), 1u);
    EXPECT_EQ(platform.reachabilityMonitors()[0]->pollInterval(), std::chrono::milliseconds(1000));

    monitor.reset();
    EXPECT_TRUE(platform.reachabilityMonitors().empty());
    platform.reportNetworkStatus(NetworkStatus::available);  // must reach nothing freed
}

TEST(HeadlessReachability, AMonitorMayOutliveItsPlatform) {
    std::unique_ptr<ReachabilityMonitor> monitor;
    {
        app::HeadlessAppPlatform platform;
        monitor = platform.createReachabilityMonitor("http://127.0.0.1:9/");
    }
    monitor.reset();
}

TEST(HeadlessStores, OpeningANameAgainGivesTheSameStore) {
    app::HeadlessAppPlatform platform;
    LocalStore& first = platform.openLocalStore("Kelmor");
    first.set("k", "v");
    LocalStore& again = platform.openLocalStore("Kelmor");
    LocalStore& other = platform.openLocalStore("other");
    EXPECT_EQ(&first, &again);
    EXPECT_NE(&first, &other);
    EXPECT_EQ(again.get("k"), "v");
    EXPECT_EQ(other.get("k"), std::nullopt);
    again.remove("k");
    EXPECT_EQ(first.get("k"), std::nullopt);
    EXPECT_EQ(platform.openedStores(), (std::vector<std::string>{"Kelmor", "Kelmor", "other"}));
}

struct AppLog {
    std::vector<std::string> events;
    void onActivate(const AppEvent&) { events.push_back("activate"); }
    void onDeactivate(const AppEvent&) { events.push_back("deactivate"); }
    void onKey(const KeyEvent& e) { events.push_back("key " + std::to_string(static_cast<std::uint32_t>(e.code))); }
};

TEST(HeadlessLifecycle, DeliversActivationKeysAndRecordsExits) {
    app::HeadlessAppPlatform platform;
    AppLog log;
    AppLifecycle& app = platform.lifecycle();
    app.activated().subscribe(AppHandler(&log, &AppLog::onActivate));
    app.deactivated().subscribe(AppHandler(&log, &AppLog::onDeactivate));
    app.keyDown().subscribe(KeyHandler(&log, &AppLog::onKey));

    platform.app().deactivate();
    platform.app().activate();
    platform.app().pressKey(KeyCode::back);
    platform.app().pressKey(KeyCode{'A'});
    EXPECT_EQ(log.events, (std::vector<std::string>{"deactivate", "activate",
                                                    "key " + std::to_string(static_cast<std::uint32_t>(KeyCode::back)),
                                                    "key 65"}));

    EXPECT_FALSE(platform.exitRequested());
    app.exit();
    EXPECT_TRUE(platform.exitRequested());
}

TEST(KeyCodes, TheHardwareKeysDifferFromEachOtherAndFromCharacterKeys) {
    const std::uint32_t codes[] = {static_cast<std::uint32_t>(KeyCode::back), static_cast<std::uint32_t>(KeyCode::menu),
                                   static_cast<std::uint32_t>(KeyCode::search)};
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_NE(codes[1], codes[2]);
    EXPECT_NE(codes[0], codes[2]);
    for (auto code : codes) EXPECT_GT(code, 0x10FFFFu) << "beyond every character code";
}

}  // namespace
