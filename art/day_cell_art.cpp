// The day cell and its moon marker. A cell is 50 x 46: seven columns at a
// pitch of 82 fit the 580-unit surface from the grid's x 20, and five rows
// at a pitch of 54 end at y 479, above the day panel at 487. The number and
// the marker cover the middle of the cell; its corners are bare background.
#include "art/art_parts.h"

namespace art {

using namespace platform;

namespace {

constexpr double cellWidth = 50;
constexpr double cellHeight = 46;

SymbolArt dayCell() {
    LookArt selectedFestival = box(cellWidth, cellHeight, turmeric);
    selectedFestival.outline = vermilion;
    SymbolArt cell{"Day_Mc",
            cellWidth,
            cellHeight,
            {box(cellWidth, cellHeight, indigo), box(cellWidth, cellHeight, turmeric),
             box(cellWidth, cellHeight, vermilion), selectedFestival},
            {textChild("day_txt", {6, 2, 38, 26}, {}, {white, 20, true, TextAlign::centre}),
             symbolChild("AP_mc", {15, 29}, "Moon_Mc")}};
    cell.accessibleName = "{text}వ తేదీ";
    return cell;
}

// Look 1 shows no marker and so takes no taps; 2 new moon, 3 full moon.
SymbolArt moonMarker() {
    LookArt newMoon = box(20, 15, ink, {}, white, 10, Shape::ellipse);
    LookArt fullMoon = box(20, 15, white, {}, ink, 10, Shape::ellipse);
    fullMoon.outline = ink;
    return {"Moon_Mc", 20, 15, {blank(), newMoon, fullMoon}, {}};
}

}  // namespace

std::vector<SymbolArt> dayCellArt() { return {dayCell(), moonMarker()}; }

}  // namespace art
