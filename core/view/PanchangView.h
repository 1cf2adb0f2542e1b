#pragma once
// The app's main view and entry point. Placed on the display, it starts the
// app once (`innit`); afterwards it only reacts to events. All screen state
// lives in its fields; day, month and year numbers are whole-valued reals,
// NaN until start-up sets them.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/pages/day_panel_pages.h"
#include "core/registry/CalendarDocument.h"
#include "platform/platform.h"

class PanchangView : public platform::DisplayContainer {
public:
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    // The view reaches every service through `platform`; its destructor
    // uses none of them, so the platform may tear down around it.
    explicit PanchangView(platform::Platform& platform);

    // Start-up, when first placed on the display.
    void innit(const platform::PlacedEvent& event);
    void SetupCalendarView();

    // The month grid.
    void createCalendar();
    void callThirdLine();
    void ClearTable();
    void onClick(const platform::TapEvent& event);

    // The day panel.
    void createXMLData(double dayIndex);
    void addDayPanelViews();
    void swvDisposeFun();

    // Month navigation.
    void BackwardMonth(const platform::TapEvent& event);
    void ForwardMonth(const platform::TapEvent& event);

    // Tabs and the two screens.
    void stageClickFun(const platform::TapEvent& event);
    void showRasiView();
    void loadRasifal();

    // Services.
    void onNetworkStatus(const platform::NetworkStatusEvent& event);
    void onAdEvent(const platform::AdEvent& event);
    void onAppActivate(const platform::AppEvent& event);
    void onAppDeactivate(const platform::AppEvent& event);
    void CheckKeypress(const platform::KeyEvent& event);

    std::int32_t daysMonth = 0;
    std::int32_t daysNumber = 0;
    double weeks = unset;
    double currentDate = unset;
    double year = unset;
    double month = unset;
    double firstDayOfMonth = unset;
    double dateNumber = 0;
    double upperDate = 0;
    double thirdLineNum = 0;
    std::optional<platform::LocalDateTime> nowDate;
    platform::Symbol* dayC = nullptr;
    double userDate = unset;
    const CalendarDocument* xmlContent = nullptr;
    const CalendarDocument* rasifalXML = nullptr;
    std::unique_ptr<platform::ReachabilityMonitor> reachabilityMonitor;
    std::int32_t marginBetweenButtons = 32;
    platform::Symbol* ChapterList = nullptr;
    std::unique_ptr<platform::WebView> webviewHeading;
    std::unique_ptr<platform::WebView> webviewShuba;
    std::unique_ptr<platform::WebView> webviewPanchangam;
    std::unique_ptr<platform::WebView> festivalView;
    bool swvDispose = false;
    double yearNum = unset;
    platform::Symbol* jothisya = nullptr;
    std::unique_ptr<platform::WebView> rasiwebView;
    std::string aayanamName = "ఉత్తరాయణం";
    platform::LocalStore* localStore = nullptr;
    double adsNum = unset;
    bool isAppActive = true;
    // The grid container; the view holds it until start-up hands it to the
    // surface, which owns it from then on.
    platform::DisplayContainer* dayHolder;
    static constexpr std::array<int, 12> daysOfMonths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static constexpr std::array<std::string_view, 12> xmlMonths{
        "january", "february", "march",     "aprial",  "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    // Used exactly as written: July's vowel sign is the pair U+0C46 U+0C56,
    // spelled out so that no editor folds it into U+0C48.
    static constexpr std::array<std::string_view, 12> xmlMonthsC{
        "జనవరి", "ఫిబ్రవరి", "మార్చి", "ఏప్రిల్", "మే", "జూన్",
        "జూల\u0C46\u0C56", "ఆగస్టు", "సెప్టెంబర్", "అక్టోబరు", "నవంబర్", "డిసెంబర్"};
    platform::AdClient& adClient;

    // The sign words of the forecasts, in the order of the signs.
    static constexpr std::array<std::string_view, 12> signWords{
        "mesh", "vrishabha", "mithun", "karka", "simha", "kanya",
        "thula", "vrichika", "dhanu", "makara", "kumba", "meena"};

private:
    // A month arrow: its instance name and the handler it has while enabled.
    struct MonthArrow {
        std::string_view name;
        void (PanchangView::*handler)(const platform::TapEvent&);
    };
    static const MonthArrow previousArrow;
    static const MonthArrow nextArrow;

    // Month grid.
    int monthLength() const;
    std::unique_ptr<platform::Symbol> makeDayCell(double dayOfMonth);
    void markDay(platform::Symbol& cell, double dayOfMonth);
    bool isFestivalDay(double dayOfMonth) const;

    // Day panel.
    bool dayPanelExists() const { return webviewHeading && webviewShuba && webviewPanchangam; }
    platform::XmlElement selectedRecord() const;
    DateLine selectedDateLine() const;
    void setYearTitle();

    // Titles and arrows.
    void setMonthTitle(platform::Symbol* title) const;
    void setArrowEnabled(const MonthArrow& arrow, bool enabled);
    // What both arrows do once the month has changed.
    void showSteppedMonth(const MonthArrow& tapped, bool reachedEdge, const MonthArrow& other);
    void clampCurrentDate();

    // Tabs.
    void panchangamTab();
    void festivalsTab();
    void rasiphalamTab();
    void signButton(platform::Symbol& button);
    void selectTab(std::string_view tab);
    void closeFestivalsScreen();
    void closeRasiphalamScreen();
    // The Rashiphalam tab chosen and no screen open: the interstitial's turn.
    bool inInterstitialWait() const;
    std::unique_ptr<platform::WebView> createWebView(platform::Rect viewport);

    // Services.
    void setUpAdvertising();

    platform::Symbol* placed(std::string_view instanceName) const;
    std::string registryKey(std::string_view joiner) const;

    platform::Platform& platform_;
    std::unique_ptr<platform::DisplayContainer> unplacedDayHolder_;
};
