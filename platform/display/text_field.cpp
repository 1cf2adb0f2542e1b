#include "platform/display/text_field.h"

namespace platform {

TextField::TextField(double width, double height, TextStyle style)
    : width_(width), height_(height), style_(style) {}

bool TextField::drawsAt(Point local) const { return Rect{0, 0, width_, height_}.contains(local); }

}  // namespace platform
