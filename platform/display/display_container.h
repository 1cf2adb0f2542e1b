#pragma once
// A display object holding children. The container owns its children; the
// app keeps plain pointers to them. Later children are drawn above earlier
// ones.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

class DisplayContainer : public DisplayObject {
public:
    DisplayContainer() = default;
    ~DisplayContainer() override;

    // Adds the child as the last (topmost) one and returns it.
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& added = *child;
        adopt(std::unique_ptr<DisplayObject>(std::move(child)));
        return added;
    }

    std::size_t childCount() const { return children_.size(); }
    // The child at `index` (0 the bottom one), or none.
    DisplayObject* childAt(std::size_t index) const;
    // The first child with that instance name, or none.
    DisplayObject* childByName(std::string_view name) const;
    // The first child with that instance name if it is a T, or none.
    template <class T>
    T* childAs(std::string_view name) const { return dynamic_cast<T*>(childByName(name)); }

    // Takes the child out and hands it back (none when it is not a child).
    // Dropping the result destroys it.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject& child);
    std::unique_ptr<DisplayObject> removeChildAt(std::size_t index);

    // Whether `object` is this container or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    // The box around the children, from the container's origin.
    double width() const override;
    double height() const override;

    bool hitTest(Point local) const override;
    DisplayObject* objectAt(Point local) override;

protected:
    // A plain container draws nothing of its own.
    bool drawsAt(Point) const override { return false; }

private:
    void adopt(std::unique_ptr<DisplayObject> child);

    std::vector<std::unique_ptr<DisplayObject>> children_;
};

}  // namespace platform
