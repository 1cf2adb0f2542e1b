#include "platform/display/display_container.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

DisplayContainer::~DisplayContainer() {
    // Children destroyed below, or living on with their owners, must not
    // reach back into this container.
    for (auto& child : children_) child.object->parent_ = nullptr;
    children_.clear();
}

void DisplayContainer::adopt(std::unique_ptr<DisplayObject> child) {
    DisplayObject* object = child.get();
    place({object, std::move(child)});
}

DisplayObject& DisplayContainer::addChild(DisplayObject& child) {
    place({&child, nullptr});
    return child;
}

void DisplayContainer::place(Child child) {
    DisplayObject& added = *child.object;
    if (auto* container = dynamic_cast<DisplayContainer*>(&added); container && container->contains(*this))
        throw std::invalid_argument("a container cannot hold itself");
    // A borrowed child moves here from wherever it was.
    if (added.parent_) added.parent_->forget(added);
    added.parent_ = this;
    children_.push_back(std::move(child));
    if (isOnDisplay()) added.announcePlaced();
}

void DisplayContainer::forget(const DisplayObject& child) {
    std::erase_if(children_, [&](const Child& c) { return c.object == &child && !c.owned; });
}

DisplayObject* DisplayContainer::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index].object : nullptr;
}

DisplayObject* DisplayContainer::childByName(std::string_view name) const {
    for (const auto& child : children_)
        if (child.object->name() == name) return child.object;
    return nullptr;
}

std::unique_ptr<DisplayObject> DisplayContainer::removeChild(DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const Child& c) { return c.object == &child; });
    if (it == children_.end()) return nullptr;
    return removeChildAt(static_cast<std::size_t>(it - children_.begin()));
}

std::unique_ptr<DisplayObject> DisplayContainer::removeChildAt(std::size_t index) {
    if (index >= children_.size()) return nullptr;
    Child removed = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    removed.object->parent_ = nullptr;
    return std::move(removed.owned);
}

bool DisplayContainer::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

double DisplayContainer::width() const {
    double right = 0;
    for (const auto& child : children_) right = std::max(right, child.object->x() + child.object->width());
    return right;
}

double DisplayContainer::height() const {
    double bottom = 0;
    for (const auto& child : children_) bottom = std::max(bottom, child.object->y() + child.object->height());
    return bottom;
}

bool DisplayContainer::hitTest(Point local) const {
    return const_cast<DisplayContainer*>(this)->objectAt(local) != nullptr;
}

DisplayObject* DisplayContainer::objectAt(Point local) {
    // Topmost child first: it is drawn above the others.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& child = *it->object;
        if (DisplayObject* hit = child.objectAt({local.x - child.x(), local.y - child.y()}))
            return hit;
    }
    return drawsAt(local) ? this : nullptr;
}

}  // namespace platform
