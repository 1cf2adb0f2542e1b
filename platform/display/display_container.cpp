#include "platform/display/display_container.h"

#include <algorithm>
#include <limits>

namespace platform {

DisplayContainer::~DisplayContainer() = default;

void DisplayContainer::adopt(std::unique_ptr<DisplayObject> child) {
    DisplayObject& added = *child;
    added.parent_ = this;
    children_.push_back(std::move(child));
    if (isOnDisplay()) added.announcePlaced();
}

DisplayObject* DisplayContainer::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObject* DisplayContainer::childByName(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child.get();
    return nullptr;
}

std::unique_ptr<DisplayObject> DisplayContainer::removeChild(DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    return removeChildAt(static_cast<std::size_t>(it - children_.begin()));
}

std::unique_ptr<DisplayObject> DisplayContainer::removeChildAt(std::size_t index) {
    if (index >= children_.size()) return nullptr;
    auto removed = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    removed->parent_ = nullptr;
    return removed;
}

bool DisplayContainer::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

double DisplayContainer::width() const {
    double right = 0;
    for (const auto& child : children_) right = std::max(right, child->x() + child->width());
    return right;
}

double DisplayContainer::height() const {
    double bottom = 0;
    for (const auto& child : children_) bottom = std::max(bottom, child->y() + child->height());
    return bottom;
}

bool DisplayContainer::hitTest(Point local) const {
    return const_cast<DisplayContainer*>(this)->objectAt(local) != nullptr;
}

DisplayObject* DisplayContainer::objectAt(Point local) {
    // Topmost child first: it is drawn above the others.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& child = **it;
        if (DisplayObject* hit = child.objectAt({local.x - child.x(), local.y - child.y()}))
            return hit;
    }
    return drawsAt(local) ? this : nullptr;
}

}  // namespace platform
