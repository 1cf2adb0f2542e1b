#pragma once
// The pieces the app's art is assembled from, and the few shapes of look
// they share.
#include <string>
#include <vector>

#include "platform/art/symbol_art.h"

namespace art {

// Palette.
inline constexpr platform::Colour paper = 0xFFF8E7;
inline constexpr platform::Colour saffron = 0xE67E22;
inline constexpr platform::Colour maroon = 0x922B21;
inline constexpr platform::Colour indigo = 0x1F3A93;
inline constexpr platform::Colour leaf = 0x2E7D32;
inline constexpr platform::Colour turmeric = 0xF7DC6F;
inline constexpr platform::Colour vermilion = 0xC0392B;
inline constexpr platform::Colour ash = 0xBFC9CA;
inline constexpr platform::Colour white = 0xFFFFFF;
inline constexpr platform::Colour ink = 0x1B1B1B;

// A filled box that takes taps all over.
platform::LookArt box(double width, double height, platform::Colour fill, std::string label = {},
                      platform::Colour labelColour = white, double labelSize = 18,
                      platform::Shape shape = platform::Shape::roundedRectangle);
// A look that draws nothing and lets taps through.
platform::LookArt blank();
// A button with a "not selected" look 1 and a "selected" look 2.
platform::SymbolArt twoStateButton(std::string name, double width, double height, std::string label);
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
