#pragma once
// A display object holding children. A container owns the children handed
// to it and the app keeps plain pointers to them; a child added by
// reference stays its owner's and leaves the container when destroyed.
// Later children are drawn above earlier ones.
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

    // Adds a child that its caller keeps owning, as the last one, taking it
    // from any container it was in. Throws std::invalid_argument when the
    // child is this container or holds it.
    DisplayObject& addChild(DisplayObject& child);

    std::size_t childCount() const { return children_.size(); }
    // The child at `index` (0 the bottom one), or none.
    DisplayObject* childAt(std::size_t index) const;
    // The first child with that instance name, or none.
    DisplayObject* childByName(std::string_view name) const;
    // The first child with that instance name if it is a T, or none.
    template <class T>
    T* childAs(std::string_view name) const { return dynamic_cast<T*>(childByName(name)); }

    // Takes the child out and hands it back; dropping the result destroys
    // it. Empty when it is not a child, or when its caller owns it (it is
    // then taken out all the same).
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
    friend class DisplayObject;
    struct Child {
        DisplayObject* object;
        std::unique_ptr<DisplayObject> owned;  // empty for a borrowed child
    };
    void adopt(std::unique_ptr<DisplayObject> child);
    void place(Child child);
    // A borrowed child being destroyed leaves without a word.
    void forget(const DisplayObject& child);

    std::vector<Child> children_;
};

}  // namespace platform
