#include "art/art_parts.h"

namespace art {

using namespace platform;

LookArt box(double width, double height, Colour fill, std::string label, Colour labelColour,
            double labelSize, Shape shape) {
    LookArt look;
    look.shape = shape;
    look.fill = fill;
    look.label = std::move(label);
    look.labelColour = labelColour;
    look.labelSize = labelSize;
    look.tapArea = Rect{0, 0, width, height};
    return look;
}

LookArt blank() {
    LookArt look;
    look.shape = Shape::none;
    return look;
}

SymbolArt twoStateButton(std::string name, double width, double height, std::string label) {
    LookArt selected = box(width, height, maroon, label);
    selected.outline = turmeric;
    SymbolArt button{std::move(name), width, height, {box(width, height, saffron, label), selected}, {}};
    button.accessibleName = std::move(label);
    return button;
}

ChildArt textChild(std::string instanceName, Rect box, std::string text, TextStyle style) {
    return {std::move(instanceName), {box.x, box.y}, TextFieldArt{box.width, box.height, style, std::move(text)}};
}

ChildArt symbolChild(std::string instanceName, Point position, std::string symbolName) {
    return {std::move(instanceName), position, SymbolInstanceArt{std::move(symbolName)}};
}

}  // namespace art
