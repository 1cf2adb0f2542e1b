#pragma once
// Identities for the things a backend draws, never reused within a run, so a
// backend can tell an object it drew before from a new one in its place.
#include <cstdint>

namespace platform {

inline std::uint64_t nextObjectId() {
    static std::uint64_t last = 0;  // the app runs on one event thread
    return ++last;
}

}  // namespace platform
