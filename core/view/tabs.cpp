// The three tabs and the Festivals and Rashiphalam screens. Each tab first
// closes whatever is open, its own screen included, then builds its screen.
#include "core/pages/day_panel_pages.h"
#include "core/pages/screen_pages.h"
#include "core/registry/LevelLoader.h"
#include "core/view/PanchangView.h"

using namespace platform;

namespace {
constexpr int notSelected = 1;
constexpr int selected = 2;
constexpr int forecastYear = 2025;
}  // namespace

void PanchangView::stageClickFun(const TapEvent& event) {
    if (!event.target) return;
    const std::string name = event.target->name();
    if (name == "panchang_mc")
        panchangamTab();
    else if (name == "festivalsBtn")
        festivalsTab();
    else if (name == "Rasipal_Mc")
        rasiphalamTab();
    else if (name.starts_with("J_"))
        if (auto* button = dynamic_cast<Symbol*>(event.target)) signButton(*button);
}

void PanchangView::selectTab(std::string_view tab) {
    for (std::string_view each : {"panchang_mc", "festivalsBtn", "Rasipal_Mc"})
        if (Symbol* button = placed(each)) button->setLook(each == tab ? selected : notSelected);
}

void PanchangView::panchangamTab() {
    selectTab("panchang_mc");
    closeRasiphalamScreen();
    closeFestivalsScreen();
    setYearTitle();
    swvDisposeFun();
    addDayPanelViews();
    createXMLData(userDate);
    for (WebView* webView : {webviewHeading.get(), webviewShuba.get(), webviewPanchangam.get()})
        webView->loadString("");
    // The same record and half-year label, in the pages of the returning tab.
    const XmlElement record = selectedRecord();
    webviewHeading->loadString(headingStripPage(record, DayPanelTemplates::tabReturn));
    webviewShuba->loadString(shubhaStripPage(record));
    webviewPanchangam->loadString("");
    webviewPanchangam->loadString(mainPanelPage(record, selectedDateLine(), DayPanelTemplates::tabReturn));
}

void PanchangView::festivalsTab() {
    selectTab("festivalsBtn");
    swvDisposeFun();
    closeRasiphalamScreen();
    closeFestivalsScreen();
    auto background = platform_.art().create("FestivalBG");
    background->setPosition(0, 100);
    ChapterList = &platform_.surface().addChild(std::move(background));
    xmlContent = LevelLoader::lookup(registryKey("F_"));
    setMonthTitle(ChapterList->childAs<Symbol>("monthName"));
    festivalView = createWebView({50, 245, platform_.surface().width(), 650});
    if (xmlContent) festivalView->loadString(FestivalPage(*xmlContent));
}

void PanchangView::rasiphalamTab() {
    selectTab("Rasipal_Mc");
    swvDisposeFun();
    closeFestivalsScreen();
    closeRasiphalamScreen();
    // The screen then opens when the interstitial is dismissed, if at all.
    if (adClient.isInterstitialReady()) {
        adClient.showInterstitial();
        return;
    }
    showRasiView();
}

bool PanchangView::inInterstitialWait() const {
    const Symbol* tab = placed("Rasipal_Mc");
    return swvDispose && !ChapterList && !jothisya && tab && tab->look() == selected;
}

void PanchangView::showRasiView() {
    rasiwebView = platform_.createWebView();
    rasiwebView->attachTo(platform_.surface());
    auto background = platform_.art().create("Jothisyam");
    background->setPosition(0, 100);
    jothisya = &platform_.surface().addChild(std::move(background));
    if (Symbol* mesh = jothisya->childAs<Symbol>("J_mesh")) mesh->setLook(selected);
    rasiwebView->setViewport({10, 285, 560, 620});
    rasifalXML = LevelLoader::lookup("mesh_" + std::to_string(forecastYear));
    loadRasifal();
}

void PanchangView::signButton(Symbol& button) {
    if (!jothisya || !jothisya->contains(button)) return;
    for (std::string_view sign : signWords)
        if (auto* each = jothisya->childAs<Symbol>("J_" + std::string(sign))) each->setLook(notSelected);
    button.setLook(selected);
    rasifalXML = LevelLoader::lookup(button.name().substr(2) + "_" + std::to_string(forecastYear));
    loadRasifal();
}

void PanchangView::loadRasifal() {
    if (!rasiwebView) return;
    rasiwebView->loadString("");
    rasiwebView->loadString("");
    if (rasifalXML) rasiwebView->loadString(ForecastPage(*rasifalXML));
}

void PanchangView::closeFestivalsScreen() {
    if (festivalView) festivalView->dispose();
    festivalView.reset();
    if (ChapterList) platform_.surface().removeChild(*ChapterList);
    ChapterList = nullptr;
}

void PanchangView::closeRasiphalamScreen() {
    if (rasiwebView) rasiwebView->dispose();
    rasiwebView.reset();
    if (jothisya) platform_.surface().removeChild(*jothisya);
    jothisya = nullptr;
}
