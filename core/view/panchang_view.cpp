// Construction, start-up and the helpers every screen shares.
#include "core/view/PanchangView.h"

#include <chrono>

#include "art/panchang_art.h"
#include "core/build_settings.h"
#include "core/rules/ad_variant.h"
#include "core/rules/calendar_titles.h"
#include "core/rules/covered_range.h"

using namespace platform;

PanchangView::PanchangView(Platform& platform)
    : adClient(platform.adClient()),
      platform_(platform),
      unplacedDayHolder_(std::make_unique<DisplayContainer>()) {
    dayHolder = unplacedDayHolder_.get();
    // The symbols laid out on the main view come with the art.
    platform.art().addChildrenOf(art::mainViewSymbol, *this);
    placedOnDisplay().subscribe(PlacedHandler(this, &PanchangView::innit));
}

void PanchangView::innit(const PlacedEvent&) {
    placedOnDisplay().unsubscribe(PlacedHandler(this, &PanchangView::innit));
    Surface& surface = platform_.surface();
    surface.stretchToScreen();

    reachabilityMonitor = platform_.createReachabilityMonitor(std::string(build_settings::pollAddress));
    reachabilityMonitor->setPollInterval(std::chrono::milliseconds(1000));
    reachabilityMonitor->start();
    reachabilityMonitor->statusReports().subscribe(NetworkStatusHandler(this, &PanchangView::onNetworkStatus));

    localStore = &platform_.openLocalStore("Kelmor");
    adsNum = ad_variant::adsNumFromDraw(platform_.random().next());

    SetupCalendarView();

    setArrowEnabled(previousArrow, !covered_range::isFirstMonth(year, month));
    setArrowEnabled(nextArrow, !covered_range::isLastMonth(year, month));
    surface.taps().subscribe(TapHandler(this, &PanchangView::stageClickFun));
    setUpAdvertising();
    AppLifecycle& app = platform_.lifecycle();
    app.activated().subscribe(AppHandler(this, &PanchangView::onAppActivate));
    app.deactivated().subscribe(AppHandler(this, &PanchangView::onAppDeactivate));
    app.keyDown().subscribe(KeyHandler(this, &PanchangView::CheckKeypress));
}

void PanchangView::SetupCalendarView() {
    nowDate = platform_.clock().now();
    // No month outside the range has a grid or documents: a device date
    // before or after it starts on the range's nearest day.
    const covered_range::Day shown =
        covered_range::nearestCoveredDay({nowDate->fullYear, nowDate->month, nowDate->dayOfMonth});
    currentDate = shown.dayOfMonth;
    month = shown.month;
    year = shown.year;
    if (covered_range::hasYearIndex(year)) yearNum = covered_range::yearIndex(year);

    addDayPanelViews();
    firstDayOfMonth = DeviceClock::weekday(shown.year, shown.month, 1);
    daysMonth = monthLength();
    weeks = 5;

    dayHolder->setPosition(20, 190);
    dayHolder->setName("dayHolder");
    platform_.surface().addChild(std::move(unplacedDayHolder_));

    setMonthTitle(placed("monthName"));
    if (Symbol* tab = placed("panchang_mc")) tab->setLook(2);
    createCalendar();
}

Symbol* PanchangView::placed(std::string_view instanceName) const { return childAs<Symbol>(instanceName); }

std::string PanchangView::registryKey(std::string_view joiner) const {
    std::string key(xmlMonths.at(static_cast<std::size_t>(month)));
    return key.append(joiner).append(std::to_string(static_cast<int>(year)));
}

void PanchangView::setMonthTitle(Symbol* title) const {
    if (!title) return;
    if (const auto look = calendar_titles::monthTitleLook(year, month)) title->setLook(*look);
}

void PanchangView::setArrowEnabled(const MonthArrow& arrow, bool enabled) {
    Symbol* symbol = placed(arrow.name);
    if (!symbol) return;
    // The look and the handler always change together.
    symbol->setLook(enabled ? 1 : 2);
    if (enabled)
        symbol->taps().subscribe(TapHandler(this, arrow.handler));
    else
        symbol->taps().unsubscribe(TapHandler(this, arrow.handler));
}
