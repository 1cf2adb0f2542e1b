#include "art/art_parts.h"

namespace art {

using namespace platform;

LookArt tappable(double width, double height, std::vector<BoxArt> boxes, std::vector<LabelArt> labels) {
    return {std::move(boxes), std::move(labels), Rect{0, 0, width, height}};
}

LabelArt centredLine(Rect box, std::string text, Colour colour, double size) {
    return {box, std::move(text), {colour, size, true, TextAlign::centre}};
}

LookArt buttonLook(double width, double height, const ButtonPaint& paint, const std::string& label,
                   double labelSize, const std::string& glyph) {
    std::vector<LabelArt> lines;
    if (glyph.empty()) {
        lines.push_back(centredLine({0, 0, width, height}, label, paint.text, labelSize));
    } else {
        // The glyph over the upper half, the label under it.
        const double split = height * 0.45;
        lines.push_back(centredLine({0, 4, width, split}, glyph, paint.text, split * 0.8));
        lines.push_back(centredLine({0, split + 1, width, height - split - 4}, label, paint.text, labelSize));
    }
    const BoxArt face{.box = {0, 0, width, height}, .fill = paint.top, .fillBottom = paint.bottom,
                      .cornerRadius = 10, .stroke = paint.stroke, .strokeWidth = 2};
    return tappable(width, height, {face}, std::move(lines));
}

SymbolArt twoStateButton(std::string name, double width, double height, std::string label, double labelSize,
                         const ButtonPaint& normal, const ButtonPaint& selected, std::string glyph) {
    SymbolArt button{std::move(name), width, height,
                     {buttonLook(width, height, normal, label, labelSize, glyph),
                      buttonLook(width, height, selected, label, labelSize, glyph)},
                     {}};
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
