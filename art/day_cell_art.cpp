// The day cell and its moon marker. A cell is 50 x 46: seven columns at a
// pitch of 82 fit the 580-unit surface from the grid's x 20, and five rows
// at a pitch of 54 end at y 479, above the day panel at 487. The marker sits
// in the top right corner, the number below and left of it, so neither hides
// the other; the other three corners are bare background.
#include "art/art_parts.h"

namespace art {

using namespace platform;

namespace {

constexpr double cellWidth = 50;
constexpr double cellHeight = 46;
constexpr Rect numberBox{2, 12, 36, 33};
constexpr double markerSize = 16;
constexpr Point markerPlace{cellWidth - markerSize - 1, 1};

// A tile of the cell: ordinary days are indigo and festivals red, both dark
// enough for the white number; the chosen day is turmeric under its black
// number, and a chosen festival keeps a thick festival-red frame.
LookArt tile(Colour top, Colour bottom, Colour stroke, double strokeWidth) {
    return tappable(cellWidth, cellHeight,
                    {{.box = {0, 0, cellWidth, cellHeight}, .fill = top, .fillBottom = bottom, .cornerRadius = 7,
                      .stroke = stroke, .strokeWidth = strokeWidth}});
}

SymbolArt dayCell() {
    SymbolArt cell{"Day_Mc",
                   cellWidth,
                   cellHeight,
                   {tile(indigo, indigoDeep, indigoDeep, 1), tile(turmeric, turmericDeep, maroon, 2.5),
                    tile(vermilion, vermilionDeep, vermilionDeep, 1), tile(turmeric, turmericDeep, vermilion, 5)},
                   {textChild("day_txt", numberBox, {}, {white, 26, true, TextAlign::centre}),
                    symbolChild("AP_mc", markerPlace, "Moon_Mc")}};
    cell.accessibleName = "{text}వ తేదీ";
    return cell;
}

// A disc with a ring that shows it on every tile, dark or light.
LookArt moon(Colour top, Colour bottom, Colour ring, double ringWidth) {
    return tappable(markerSize, markerSize,
                    {{.box = {0, 0, markerSize, markerSize}, .fill = top, .fillBottom = bottom, .circle = true,
                      .stroke = ring, .strokeWidth = ringWidth}});
}

// Look 1 shows no marker and so takes no taps; 2 new moon, 3 full moon.
SymbolArt moonMarker() {
    return {"Moon_Mc", markerSize, markerSize, {blank(), moon(ink, ink, cream, 1.5), moon(white, cream, maroonDark, 2)}, {}};
}

}  // namespace

std::vector<SymbolArt> dayCellArt() { return {dayCell(), moonMarker()}; }

}  // namespace art
