// The main view: the tab strip on a maroon band at the top, the year and
// month titles between the month arrows, the weekday heads and the board
// under the month grid (which the app adds at (20, 190)), and the label
// beside the Shubha strip of the day panel.
#include "art/art_parts.h"
#include "art/panchang_art.h"
#include "core/rules/covered_range.h"
#include "platform/display/surface.h"

namespace art {

using namespace platform;

namespace {

constexpr double tabWidth = 135;
constexpr double tabHeight = 70;
constexpr double tabTop = 15;  // tabs end above y 100, where the backgrounds begin
constexpr double bandHeight = 100;

// On the maroon band a resting tab is dark and the chosen one bright.
constexpr ButtonPaint restingTab{maroonLight, maroonDark, 0xB8553F, wheat};
constexpr ButtonPaint chosenTab{cream, turmeric, gold, maroon};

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

// The grid's columns on the surface: the grid sits at x 20 and its cells at
// 5 + 82 (c - 1), 50 wide; its rows run from y 217 to 479.
constexpr double columnLeft = 25;
constexpr double columnPitch = 82;
constexpr double cellWidth = 50;
constexpr Rect board{13, 186, 564, 298};
constexpr Rect headBand{15, 188, 560, 27};

// The year title: the name between two short gold rules.
SymbolArt yearTitle() {
    constexpr double width = 400, height = 32;
    SymbolArt title{"YearName_Mc", width, height, {}, {}};
    constexpr double rule = 36, gap = 4;
    const BoxArt leftRule{.box = {0, 15, rule, 2}, .fill = gold};
    const BoxArt rightRule{.box = {width - rule, 15, rule, 2}, .fill = gold};
    const Rect nameBox{rule + gap, 0, width - 2 * (rule + gap), height};
    for (const char* name : yearNames)
        title.looks.push_back(tappable(width, height, {leftRule, rightRule}, {centredLine(nameBox, name, maroon, 20)}));
    return title;
}

// A maroon ribbon naming the month and year. Look n shows the n-th month
// of the covered range.
SymbolArt monthTitle() {
    constexpr double width = 300, height = 44;
    SymbolArt title{monthTitleSymbol, width, height, {}, {}};
    const BoxArt ribbon{.box = {0, 0, width, height}, .fill = maroonLight, .fillBottom = maroon,
                        .cornerRadius = height / 2, .stroke = gold, .strokeWidth = 2};
    for (int n = 0; n < covered_range::monthCount; ++n) {
        const std::chrono::year_month shown = covered_range::firstMonth + std::chrono::months(n);
        const std::string name = monthNames[civil_calendar::monthIndex(shown.month())];
        title.looks.push_back(tappable(width, height, {ribbon},
                                       {centredLine({0, 0, width, height},
                                                    name + "  " + std::to_string(static_cast<int>(shown.year())),
                                                    cream, 24)}));
    }
    return title;
}

// A round arrow button: maroon when enabled, faded when disabled. Both looks
// take taps; the app decides what a tap does.
SymbolArt monthArrow(std::string name, std::string arrow, std::string spoken) {
    constexpr double width = 70, height = 50;
    auto look = [&](Colour top, Colour bottom, Colour ring, Colour glyph) {
        return tappable(width, height,
                        {{.box = {0, 0, width, height}, .fill = top, .fillBottom = bottom, .circle = true,
                          .stroke = ring, .strokeWidth = 2}},
                        {centredLine({0, 0, width, height}, arrow, glyph, 22)});
    };
    SymbolArt symbol{std::move(name), width, height,
                     {look(maroonLight, maroon, gold, turmeric), look(ash, ash, ashDeep, ashDeep)}, {}};
    symbol.accessibleName = std::move(spoken);
    return symbol;
}

// The paper, the maroon band behind the tabs, and the board under the month
// grid: a wheat band for the weekday heads and Sunday's column tinted red.
SymbolArt ground() {
    const double sundayLeft = columnLeft - 4;
    return {"Ground_Mc",
            Surface::designWidth,
            Surface::designHeight,
            {tappable(Surface::designWidth, Surface::designHeight,
                      {{.box = {0, 0, Surface::designWidth, Surface::designHeight}, .fill = paper, .fillBottom = paperDeep},
                       {.box = {0, 0, Surface::designWidth, bandHeight}, .fill = maroonLight, .fillBottom = maroonDark},
                       {.box = {0, bandHeight - 4, Surface::designWidth, 4}, .fill = gold},
                       {.box = board, .fill = cream, .cornerRadius = 10, .stroke = gold, .strokeWidth = 2},
                       {.box = headBand, .fill = wheat, .cornerRadius = 8},
                       {.box = {sundayLeft, headBand.y + headBand.height, cellWidth + 8, 266}, .fill = 0xF6CFC4,
                        .cornerRadius = 6}})},
            {}};
}

// The view itself draws nothing: its ground is its bottom child, so a view
// that only takes the children (a plain container) still shows it.
SymbolArt mainView() {
    SymbolArt view{mainViewSymbol, Surface::designWidth, Surface::designHeight, {blank()}, {}};
    auto& c = view.children;
    c.push_back(symbolChild("ground", {0, 0}, "Ground_Mc"));
    c.push_back(symbolChild("panchang_mc", {10, tabTop}, "PanchangTab_Mc"));
    c.push_back(symbolChild("festivalsBtn", {150, tabTop}, "FestivalsTab_Mc"));
    c.push_back(symbolChild("Rasipal_Mc", {290, tabTop}, "RasipalTab_Mc"));
    c.push_back(symbolChild("more_btn", {430, tabTop}, "More_Mc"));
    c.push_back(symbolChild("year_name", {90, 100}, "YearName_Mc"));
    c.push_back(symbolChild("prevMonth", {20, 132}, "PrevMonth_Mc"));
    c.push_back(symbolChild("monthName", {140, 136}, monthTitleSymbol));
    c.push_back(symbolChild("nextMonth", {490, 132}, "NextMonth_Mc"));
    // Weekday heads over the grid's columns, Sunday's in the festival red.
    for (int d = 0; d < 7; ++d)
        c.push_back(textChild("weekday_" + std::to_string(d),
                              {columnLeft + columnPitch * d - 14, headBand.y, cellWidth + 28, headBand.height},
                              weekdayNames[d], {d == 0 ? vermilionDeep : indigoDeep, 18, true, TextAlign::centre}));
    c.push_back(textChild("shubha_label", {40, 534, 95, 30}, "శుభ సమయం", {vermilionDeep, 16, true, TextAlign::left}));
    return view;
}

}  // namespace

std::vector<SymbolArt> mainViewArt() {
    SymbolArt more{"More_Mc", 140, tabHeight, {buttonLook(140, tabHeight, restingTab, "మరిన్ని", 21)}, {}};
    more.accessibleName = "మరిన్ని";
    return {
        mainView(),
        ground(),
        twoStateButton("PanchangTab_Mc", tabWidth, tabHeight, "పంచాంగం", 21, restingTab, chosenTab),
        twoStateButton("FestivalsTab_Mc", tabWidth, tabHeight, "పండుగలు", 21, restingTab, chosenTab),
        twoStateButton("RasipalTab_Mc", tabWidth, tabHeight, "రాశిఫలం", 21, restingTab, chosenTab),
        more,
        yearTitle(),
        monthTitle(),
        monthArrow("PrevMonth_Mc", "◀", "మునుపటి నెల"),
        monthArrow("NextMonth_Mc", "▶", "తరువాతి నెల"),
    };
}

}  // namespace art
