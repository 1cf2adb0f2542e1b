#pragma once
// A tap on the display tree.
#include "platform/display/event_source.h"
#include "platform/display/geometry.h"

namespace platform {

class DisplayObject;

struct TapEvent {
    // The innermost object under the finger that draws there; through it its
    // parent and both instance names.
    DisplayObject* target = nullptr;
    // The object whose handlers are being called: the target, then each
    // container that holds it, then the surface.
    DisplayObject* currentTarget = nullptr;
    // Where the tap landed, in design-surface units.
    Point surfacePoint;
};

using TapHandler = Handler<TapEvent>;

// Sent to an object when it has been placed on the display: it, or a
// container holding it, has been added to the surface's tree.
struct PlacedEvent {
    DisplayObject* object = nullptr;
};

using PlacedHandler = Handler<PlacedEvent>;

}  // namespace platform
