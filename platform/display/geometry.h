#pragma once
// Points and rectangles in design-surface units (or, where a name says so,
// screen points). y grows downwards; a rectangle holds its left and top edges
// and excludes its right and bottom ones, so neighbours never share a point.
#include <cstdint>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(Point p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    Rect movedBy(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// 0xRRGGBB.
using Colour = std::uint32_t;

}  // namespace platform
