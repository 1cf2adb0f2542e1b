#include "platform/display/display_object.h"

#include "platform/display/display_container.h"
#include "platform/display/surface.h"

namespace platform {

DisplayObject::DisplayObject() : lifetime_(std::make_shared<const int>(0)) {}

DisplayObject::~DisplayObject() = default;

bool DisplayObject::hitTest(Point local) const { return drawsAt(local); }

DisplayObject* DisplayObject::objectAt(Point local) { return drawsAt(local) ? this : nullptr; }

Surface* DisplayObject::surface() {
    for (DisplayObject* o = this; o; o = o->parent_)
        if (auto* s = dynamic_cast<Surface*>(o)) return s;
    return nullptr;
}

const Surface* DisplayObject::surface() const {
    return const_cast<DisplayObject*>(this)->surface();
}

Point DisplayObject::toSurface(Point local) const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        local.x += o->x_;
        local.y += o->y_;
    }
    return local;
}

Point DisplayObject::fromSurface(Point onSurface) const {
    const Point origin = toSurface({0, 0});
    return {onSurface.x - origin.x, onSurface.y - origin.y};
}

Rect DisplayObject::boundsOnSurface() const {
    const Point origin = toSurface({0, 0});
    return {origin.x, origin.y, width(), height()};
}

void DisplayObject::announcePlaced() {
    // A handler may remove this object; stop once it is gone.
    const std::weak_ptr<const void> alive = lifetime_;
    placed_.fire({this});
    if (alive.expired()) return;
    if (auto* container = dynamic_cast<DisplayContainer*>(this)) {
        for (std::size_t i = 0; i < container->childCount(); ++i) {
            DisplayObject* child = container->childAt(i);
            child->announcePlaced();
            if (alive.expired()) return;
        }
    }
}

}  // namespace platform
