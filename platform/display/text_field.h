#pragma once
// A box of text in one colour.
#include <string>

#include "platform/display/display_object.h"

namespace platform {

enum class TextAlign { left, centre, right };

struct TextStyle {
    Colour colour = 0xFFFFFF;
    double fontSize = 16;
    bool bold = false;
    TextAlign align = TextAlign::centre;
};

class TextField : public DisplayObject {
public:
    TextField(double width, double height, TextStyle style = {});

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    Colour textColor() const { return style_.colour; }
    void setTextColor(Colour colour) { style_.colour = colour; }

    const TextStyle& style() const { return style_; }

    double width() const override { return width_; }
    double height() const override { return height_; }

protected:
    // The whole box takes taps, as a text box does.
    bool drawsAt(Point local) const override;

private:
    double width_;
    double height_;
    TextStyle style_;
    std::string text_;
};

}  // namespace platform
