#pragma once
// Visual symbols as data: their size, their numbered looks and their named
// child instances. A backend draws a look from its description; the display
// tree needs only the sizes, the children and each look's tap area.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/text_field.h"

namespace platform {

enum class Shape { none, rectangle, roundedRectangle, ellipse };

// One look of a symbol, in the symbol's own coordinates.
struct LookArt {
    Shape shape = Shape::rectangle;
    Colour fill = 0xFFFFFF;
    std::optional<Colour> outline;
    std::string label;  // drawn centred in the symbol's box, if not empty
    Colour labelColour = 0x000000;
    double labelSize = 16;
    // The area that takes a tap while this look is shown; none when the
    // look takes no taps (it draws nothing, or lets taps through).
    std::optional<Rect> tapArea;
};

// A text field placed inside a symbol.
struct TextFieldArt {
    double width = 0;
    double height = 0;
    TextStyle style;
    std::string text;
};

// An instance of another symbol placed inside a symbol.
struct SymbolInstanceArt {
    std::string symbolName;
};

struct ChildArt {
    std::string instanceName;
    Point position;
    std::variant<SymbolInstanceArt, TextFieldArt> kind;
};

struct SymbolArt {
    std::string name;
    double width = 0;
    double height = 0;
    std::vector<LookArt> looks;      // look n is looks[n - 1]; at least one
    std::vector<ChildArt> children;  // bottom first
    // What a screen reader calls the symbol, empty for one it passes over;
    // "{text}" stands for the text its first text field shows.
    std::string accessibleName;
};

}  // namespace platform
