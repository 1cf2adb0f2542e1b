#pragma once
// The pieces the app's art is assembled from: its palette, and the few kinds
// of look its symbols share.
#include <string>
#include <vector>

#include "platform/art/symbol_art.h"

namespace art {

// Palette: almanac paper, temple maroon and gold, the festival red, the
// indigo of ordinary days and the turmeric of the chosen one.
inline constexpr platform::Colour paper = 0xFFF8E7;
inline constexpr platform::Colour paperDeep = 0xF9EBCF;
inline constexpr platform::Colour cream = 0xFFFDF5;
inline constexpr platform::Colour wheat = 0xF6E2B3;
inline constexpr platform::Colour maroon = 0x7B1616;
inline constexpr platform::Colour maroonLight = 0xA3261E;
inline constexpr platform::Colour maroonDark = 0x5A0D0D;
inline constexpr platform::Colour gold = 0xC99A2E;
inline constexpr platform::Colour turmeric = 0xFFD54F;
inline constexpr platform::Colour turmericDeep = 0xF4B400;
inline constexpr platform::Colour vermilion = 0xD32F2F;
inline constexpr platform::Colour vermilionDeep = 0xA81818;
inline constexpr platform::Colour indigo = 0x2F4AA0;
inline constexpr platform::Colour indigoDeep = 0x1B2A6B;
inline constexpr platform::Colour ash = 0xE9E1D0;
inline constexpr platform::Colour ashDeep = 0xBDB29C;
inline constexpr platform::Colour ink = 0x1B1B1B;
inline constexpr platform::Colour white = 0xFFFFFF;

// The fill, stroke and text of a button in one of its states.
struct ButtonPaint {
    platform::Colour top;
    platform::Colour bottom;
    platform::Colour stroke;
    platform::Colour text;
};

// A look that takes taps all over its w x h box.
platform::LookArt tappable(double width, double height, std::vector<platform::BoxArt> boxes,
                           std::vector<platform::LabelArt> labels = {});
// A look that draws nothing and lets taps through.
inline platform::LookArt blank() { return {}; }
// A bold line of text centred in its box.
platform::LabelArt centredLine(platform::Rect box, std::string text, platform::Colour colour, double size);
// A rounded button painted in one state, showing its label under an
// optional glyph.
platform::LookArt buttonLook(double width, double height, const ButtonPaint& paint, const std::string& label,
                             double labelSize, const std::string& glyph = {});
// A button with a normal look 1 and a selected look 2, named for screen
// readers by its label.
platform::SymbolArt twoStateButton(std::string name, double width, double height, std::string label, double labelSize,
                                   const ButtonPaint& normal, const ButtonPaint& selected, std::string glyph = {});
// A text field child.
platform::ChildArt textChild(std::string instanceName, platform::Rect box, std::string text,
                             platform::TextStyle style);
// An instance of a symbol.
platform::ChildArt symbolChild(std::string instanceName, platform::Point position, std::string symbolName);

std::vector<platform::SymbolArt> mainViewArt();
std::vector<platform::SymbolArt> dayCellArt();
std::vector<platform::SymbolArt> screenBackgroundArt();

// The month title's symbol, shared by the main view and the Festivals screen.
inline constexpr const char* monthTitleSymbol = "MonthName_Mc";

}  // namespace art
