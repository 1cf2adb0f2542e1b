#pragma once
// A node of the display tree: a named thing with a position in its parent's
// coordinates, a size, and the taps it takes.
#include <memory>
#include <string>

#include "platform/display/event_source.h"
#include "platform/display/geometry.h"
#include "platform/display/object_id.h"
#include "platform/display/tap_event.h"

namespace platform {

class DisplayContainer;
class Surface;

class DisplayObject {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    // Unique within the run; a backend keys what it draws by it.
    std::uint64_t id() const { return id_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The container holding this object, or none.
    DisplayContainer* parent() const { return parent_; }

    // Position in the parent's coordinates.
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    void setPosition(double x, double y) { x_ = x; y_ = y; }

    virtual double width() const = 0;
    virtual double height() const = 0;
    // The object's box in its parent's coordinates.
    Rect bounds() const { return {x_, y_, width(), height()}; }

    // Whether this object or anything inside it draws at `local` (a point in
    // this object's own coordinates).
    virtual bool hitTest(Point local) const;
    // The innermost object at `local` that draws there (this one or a
    // descendant), or none.
    virtual DisplayObject* objectAt(Point local);

    // Taps on this object or on anything inside it.
    EventSource<TapEvent>& taps() { return taps_; }
    const EventSource<TapEvent>& taps() const { return taps_; }

    // Fired each time the object is placed on the display.
    EventSource<PlacedEvent>& placedOnDisplay() { return placed_; }

    // The surface whose tree holds this object, or none.
    Surface* surface();
    const Surface* surface() const;
    bool isOnDisplay() const { return surface() != nullptr; }

    // Conversions between this object's coordinates and the surface's.
    Point toSurface(Point local) const;
    Point fromSurface(Point onSurface) const;
    // The box on the surface.
    Rect boundsOnSurface() const;

    // Expires when the object is destroyed, so a dispatch in progress can
    // tell that a handler removed it.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

protected:
    // Whether this object's own drawing (not its children's) covers `local`.
    virtual bool drawsAt(Point local) const = 0;

private:
    friend class DisplayContainer;
    void announcePlaced();

    std::uint64_t id_ = nextObjectId();
    std::string name_;
    DisplayContainer* parent_ = nullptr;
    double x_ = 0;
    double y_ = 0;
    EventSource<TapEvent> taps_;
    EventSource<PlacedEvent> placed_;
    std::shared_ptr<const int> lifetime_;
};

}  // namespace platform
