#include "platform/display/display_object.h"

#include "platform/display/display_container.h"
#include "platform/display/surface.h"

#include <utility>
#include <vector>

namespace platform {

DisplayObject::DisplayObject() : lifetime_(std::make_shared<const int>(0)) {}

DisplayObject::~DisplayObject() {
    if (parent_) parent_->forget(*this);
}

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
    // Handlers may add or remove objects. Children added meanwhile have
    // been announced on their own; removed ones are no longer placed.
    const std::weak_ptr<const void> alive = lifetime_;
    placed_.fire({this});
    auto* container = dynamic_cast<DisplayContainer*>(this);
    if (alive.expired() || !container) return;
    std::vector<std::pair<DisplayObject*, std::weak_ptr<const void>>> children;
    for (std::size_t i = 0; i < container->childCount(); ++i)
        children.emplace_back(container->childAt(i), container->childAt(i)->lifetime());
    for (auto& [child, childAlive] : children) {
        if (alive.expired()) return;
        if (!childAlive.expired() && child->parent() == container && child->isOnDisplay())
            child->announcePlaced();
    }
}

}  // namespace platform
