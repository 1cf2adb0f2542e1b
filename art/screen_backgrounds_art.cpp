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

struct Sign {
    const char* word;
    const char* name;
};

const Sign signs[] = {
    {"mesh", "మేషం"},       {"vrishabha", "వృషభం"}, {"mithun", "మిథునం"},  {"karka", "కర్కాటకం"},
    {"simha", "సింహం"},     {"kanya", "కన్య"},       {"thula", "తుల"},       {"vrichika", "వృశ్చికం"},
    {"dhanu", "ధనుస్సు"},   {"makara", "మకరం"},     {"kumba", "కుంభం"},    {"meena", "మీనం"},
};

std::string signSymbol(const Sign& sign) { return std::string("Sign_") + sign.word + "_Mc"; }

SymbolArt festivalBackground() {
    return {"FestivalBG",
            backgroundWidth,
            backgroundHeight,
            {box(backgroundWidth, backgroundHeight, paper, {}, ink, 16, Shape::rectangle)},
            {symbolChild("monthName", {140, 36}, monthTitleSymbol),
             textChild("festivals_heading", {50, 100, 480, 36}, "పండుగలు - పర్వదినాలు",
                       {maroon, 20, true, TextAlign::centre})}};
}

// Two rows of six sign buttons, then a heading just above the forecast.
SymbolArt forecastBackground() {
    SymbolArt background{"Jothisyam",
                         backgroundWidth,
                         backgroundHeight,
                         {box(backgroundWidth, backgroundHeight, paper, {}, ink, 16, Shape::rectangle)},
                         {}};
    for (int i = 0; i < 12; ++i)
        background.children.push_back(symbolChild(std::string("J_") + signs[i].word,
                                                  {10.0 + 95 * (i % 6), 15.0 + 70 * (i / 6)},
                                                  signSymbol(signs[i])));
    background.children.push_back(
        textChild("forecast_heading", {10, 150, 560, 32}, "రాశిఫలాలు 2025", {maroon, 20, true, TextAlign::centre}));
    return background;
}

}  // namespace

std::vector<SymbolArt> screenBackgroundArt() {
    std::vector<SymbolArt> art{festivalBackground(), forecastBackground()};
    for (const Sign& sign : signs) art.push_back(twoStateButton(signSymbol(sign), 85, 55, sign.name));
    return art;
}

}  // namespace art
