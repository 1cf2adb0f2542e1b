#pragma once
// The app's visual symbols: the main view's layout, the day cell with its
// number and moon marker, the tab buttons, arrows and titles, and the two
// screen backgrounds.
#include "platform/art/art_library.h"

namespace art {

const platform::ArtLibrary& panchangArt();

// The symbol whose children are the main view's placed symbols.
inline constexpr const char* mainViewSymbol = "PanchangView";

}  // namespace art
