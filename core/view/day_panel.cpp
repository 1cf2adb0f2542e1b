// The day panel: the heading strip, the Shubha strip and the main panel of
// the selected day, in three web views below the month grid.
#include "core/pages/day_panel_pages.h"
#include "core/registry/LevelLoader.h"
#include "core/rules/calendar_titles.h"
#include "core/view/PanchangView.h"

using namespace platform;

void PanchangView::createXMLData(double dayIndex) {
    // Disposed views have nothing to show the day in (the wait for the
    // interstitial): the selection stays as it was.
    if (!dayPanelExists()) return;
    userDate = dayIndex;
    setYearTitle();
    aayanamName = calendar_titles::ayanaName(month, userDate);
    xmlContent = LevelLoader::lookup(registryKey("_"));
    const XmlElement record = selectedRecord();
    webviewHeading->loadString(headingStripPage(record, DayPanelTemplates::dayTap));
    webviewShuba->loadString(shubhaStripPage(record));
    webviewPanchangam->loadString(mainPanelPage(record, selectedDateLine(), DayPanelTemplates::dayTap));
}

void PanchangView::addDayPanelViews() {
    webviewHeading = createWebView({40, 487, 495, 35});
    webviewShuba = createWebView({140, 534, 390, 30});
    webviewPanchangam = createWebView({0, 570, platform_.surface().width(), 350});
    swvDispose = false;
}

void PanchangView::swvDisposeFun() {
    if (swvDispose) return;
    for (auto* webView : {&webviewPanchangam, &webviewHeading, &webviewShuba}) {
        if (*webView) (*webView)->dispose();
        webView->reset();
    }
    swvDispose = true;
}

XmlElement PanchangView::selectedRecord() const {
    if (!xmlContent || !(userDate >= 0)) return {};
    return xmlContent->record(static_cast<std::size_t>(userDate));
}

DateLine PanchangView::selectedDateLine() const {
    return {xmlMonthsC.at(static_cast<std::size_t>(month)), static_cast<int>(userDate) + 1, static_cast<int>(year),
            aayanamName};
}

void PanchangView::setYearTitle() {
    Symbol* title = placed("year_name");
    if (!title) return;
    if (const auto look = calendar_titles::yearTitleLook(year, month, userDate)) title->setLook(*look);
}

std::unique_ptr<WebView> PanchangView::createWebView(Rect viewport) {
    auto webView = platform_.createWebView();
    webView->attachTo(platform_.surface());
    webView->setViewport(viewport);
    return webView;
}
