// The backgrounds of the Festivals and Rashiphalam screens. Both are placed at
// (0, 100) and reach the bottom of the surface, so they cover the titles, the
// arrows and the month grid and leave the tab strip above y 100 free; their
// controls stay above the screens' web views (y 245 and y 285).
#include "art/art_parts.h"

namespace art {

using namespace platform;

namespace {

constexpr double backgroundWidth = 580;
constexpr double backgroundHeight = 900;

// A sign button at rest is a paper card; the chosen one turns maroon.
constexpr ButtonPaint restingSign{cream, paperDeep, gold, maroon};
constexpr ButtonPaint chosenSign{maroonLight, maroon, gold, turmeric};

struct Sign {
    const char* word;
    const char* name;
    const char* glyph;  // the sign's symbol, drawn as text rather than emoji
};

const Sign signs[] = {
    {"mesh", "మేషం", "♈\uFE0E"},       {"vrishabha", "వృషభం", "♉\uFE0E"}, {"mithun", "మిథునం", "♊\uFE0E"},
    {"karka", "కర్కాటకం", "♋\uFE0E"},  {"simha", "సింహం", "♌\uFE0E"},     {"kanya", "కన్య", "♍\uFE0E"},
    {"thula", "తుల", "♎\uFE0E"},        {"vrichika", "వృశ్చికం", "♏\uFE0E"}, {"dhanu", "ధనుస్సు", "♐\uFE0E"},
    {"makara", "మకరం", "♑\uFE0E"},     {"kumba", "కుంభం", "♒\uFE0E"},     {"meena", "మీనం", "♓\uFE0E"},
};

std::string signSymbol(const Sign& sign) { return std::string("Sign_") + sign.word + "_Mc"; }

// Paper under a framed card: `card` holds the screen's list or buttons.
LookArt paperWith(Rect card) {
    return tappable(backgroundWidth, backgroundHeight,
                    {{.box = {0, 0, backgroundWidth, backgroundHeight}, .fill = paper, .fillBottom = paperDeep},
                     {.box = card, .fill = cream, .cornerRadius = 12, .stroke = gold, .strokeWidth = 2}});
}

const TextStyle heading{maroon, 21, true, TextAlign::centre};

// The month title, a heading, and the card the festival list lies on.
SymbolArt festivalBackground() {
    return {"FestivalBG",
            backgroundWidth,
            backgroundHeight,
            {paperWith({30, 140, 540, 662})},
            {symbolChild("monthName", {140, 36}, monthTitleSymbol),
             textChild("festivals_heading", {50, 96, 480, 40}, "పండుగలు - పర్వదినాలు", heading)}};
}

// Two rows of six sign buttons on a card, then a heading just above the
// forecast.
SymbolArt forecastBackground() {
    SymbolArt background{"Jothisyam", backgroundWidth, backgroundHeight, {paperWith({4, 8, 572, 140})}, {}};
    for (int i = 0; i < 12; ++i)
        background.children.push_back(symbolChild(std::string("J_") + signs[i].word,
                                                  {10.0 + 95 * (i % 6), 15.0 + 70 * (i / 6)},
                                                  signSymbol(signs[i])));
    background.children.push_back(textChild("forecast_heading", {10, 150, 560, 34}, "రాశిఫలాలు 2025", heading));
    return background;
}

}  // namespace

std::vector<SymbolArt> screenBackgroundArt() {
    std::vector<SymbolArt> art{festivalBackground(), forecastBackground()};
    for (const Sign& sign : signs)
        art.push_back(twoStateButton(signSymbol(sign), 85, 55, sign.name, 17, restingSign, chosenSign, sign.glyph));
    return art;
}

}  // namespace art
