// The main view: the tab strip at the top, the year and month titles between
// the month arrows, the weekday heads over the month grid (which the app adds
// at (20, 190)), and the label beside the Shubha strip of the day panel.
#include "art/art_parts.h"
#include "art/panchang_art.h"
#include "core/rules/covered_range.h"

namespace art {

using namespace platform;

namespace {

constexpr double tabWidth = 135;
constexpr double tabHeight = 70;
constexpr double tabTop = 15;  // tabs end above y 100, where the backgrounds begin

// Telugu year names, one per look: to Ugadi 2025, to Ugadi 2026, after it.
const char* const yearNames[] = {
    "శ్రీ క్రోధి నామ సంవత్సరం",
    "శ్రీ విశ్వావసు నామ సంవత్సరం",
    "శ్రీ పరాభవ నామ సంవత్సరం",
};

const char* const monthNames[] = {
    "జనవరి", "ఫిబ్రవరి", "మార్చి", "ఏప్రిల్", "మే", "జూన్",
    "జూలై", "ఆగస్టు", "సెప్టెంబర్", "అక్టోబర్", "నవంబర్", "డిసెంబర్",
};

const char* const weekdayNames[] = {"ఆది", "సోమ", "మంగళ", "బుధ", "గురు", "శుక్ర", "శని"};

SymbolArt yearTitle() {
    SymbolArt title{"YearName_Mc", 300, 34, {}, {}};
    for (const char* name : yearNames) title.looks.push_back(box(300, 34, paper, name, maroon, 18, Shape::rectangle));
    return title;
}

// Look n shows the n-th month of the covered range.
SymbolArt monthTitle() {
    SymbolArt title{monthTitleSymbol, 300, 44, {}, {}};
    for (int n = 0; n < covered_range::monthCount; ++n) {
        const std::chrono::year_month shown = covered_range::firstMonth + std::chrono::months(n);
        const std::string name = monthNames[civil_calendar::monthIndex(shown.month())];
        title.looks.push_back(box(300, 44, indigo, name + " " + std::to_string(static_cast<int>(shown.year())), white, 22));
    }
    return title;
}

// Look 1 enabled, look 2 disabled; both take taps, the app decides.
SymbolArt monthArrow(std::string name, std::string arrow, std::string spoken) {
    SymbolArt symbol{std::move(name), 70, 50, {box(70, 50, indigo, arrow, white, 26), box(70, 50, ash, arrow, white, 26)}, {}};
    symbol.accessibleName = std::move(spoken);
    return symbol;
}

// The view itself draws nothing: its ground is its bottom child, so a view
// that only takes the children (a plain container) still shows it.
SymbolArt mainView() {
    SymbolArt view{mainViewSymbol, 580, 1000, {blank()}, {}};
    auto& c = view.children;
    c.push_back(symbolChild("ground", {0, 0}, "Ground_Mc"));
    c.push_back(symbolChild("panchang_mc", {10, tabTop}, "PanchangTab_Mc"));
    c.push_back(symbolChild("festivalsBtn", {150, tabTop}, "FestivalsTab_Mc"));
    c.push_back(symbolChild("Rasipal_Mc", {290, tabTop}, "RasipalTab_Mc"));
    c.push_back(symbolChild("more_btn", {430, tabTop}, "More_Mc"));
    c.push_back(symbolChild("year_name", {140, 100}, "YearName_Mc"));
    c.push_back(symbolChild("prevMonth", {20, 132}, "PrevMonth_Mc"));
    c.push_back(symbolChild("monthName", {140, 136}, monthTitleSymbol));
    c.push_back(symbolChild("nextMonth", {490, 132}, "NextMonth_Mc"));
    // Weekday heads over the grid's columns: the grid sits at x 20 and its
    // cells at 5 + 82 (c - 1), 50 wide.
    const TextStyle head{maroon, 15, true, TextAlign::centre};
    for (int d = 0; d < 7; ++d)
        c.push_back(textChild("weekday_" + std::to_string(d), {25.0 + 82 * d, 192, 50, 22}, weekdayNames[d], head));
    c.push_back(textChild("shubha_label", {40, 534, 95, 30}, "శుభ సమయం", {vermilion, 15, true, TextAlign::left}));
    return view;
}

}  // namespace

std::vector<SymbolArt> mainViewArt() {
    SymbolArt more{"More_Mc", 140, tabHeight, {box(140, tabHeight, leaf, "మరిన్ని")}, {}};
    more.accessibleName = "మరిన్ని";
    SymbolArt ground{"Ground_Mc", 580, 1000, {box(580, 1000, paper, {}, ink, 16, Shape::rectangle)}, {}};
    return {
        mainView(),
        ground,
        twoStateButton("PanchangTab_Mc", tabWidth, tabHeight, "పంచాంగం"),
        twoStateButton("FestivalsTab_Mc", tabWidth, tabHeight, "పండుగలు"),
        twoStateButton("RasipalTab_Mc", tabWidth, tabHeight, "రాశిఫలం"),
        more,
        yearTitle(),
        monthTitle(),
        monthArrow("PrevMonth_Mc", "◀", "మునుపటి నెల"),
        monthArrow("NextMonth_Mc", "▶", "తరువాతి నెల"),
    };
}

}  // namespace art
