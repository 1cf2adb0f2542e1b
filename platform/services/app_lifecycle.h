#pragma once
// The app's activation state, its hardware keys and its exit.
#include <cstdint>

#include "platform/display/event_source.h"

namespace platform {

struct AppEvent {};

using AppHandler = Handler<AppEvent>;

// Key codes of the hardware keys; any other key arrives with a code of its
// own (a character key with its character code).
enum class KeyCode : std::uint32_t {
    back = 0x1000001,
    menu = 0x1000002,
    search = 0x1000003,
};

struct KeyEvent {
    KeyCode code;
};

using KeyHandler = Handler<KeyEvent>;

class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;

    EventSource<AppEvent>& activated() { return activated_; }
    EventSource<AppEvent>& deactivated() { return deactivated_; }
    EventSource<KeyEvent>& keyDown() { return keyDown_; }

    // Ends the app at once.
    virtual void exit() = 0;

protected:
    EventSource<AppEvent> activated_;
    EventSource<AppEvent> deactivated_;
    EventSource<KeyEvent> keyDown_;
};

}  // namespace platform
