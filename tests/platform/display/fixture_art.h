#pragma once
// A small art library whose geometry the display tests can reason about:
// a 200 x 200 panel holding a 50 x 50 button at (10, 10), whose 20 x 20
// label sits at (5, 5). The button's look 2 takes no taps.
#include "platform/art/art_library.h"

namespace fixture {

inline platform::LookArt solid(double w, double h) {
    platform::LookArt look;
    look.tapArea = platform::Rect{0, 0, w, h};
    return look;
}

inline platform::LookArt seeThrough() { return {}; }

inline const platform::ArtLibrary& art() {
    using namespace platform;
    static const ArtLibrary library({
        {"Button", 50, 50, {solid(50, 50), seeThrough(), solid(50, 50)},
         {{"label", {5, 5}, TextFieldArt{20, 20, {0xFFFFFF, 12, false, TextAlign::centre}, "b"}}}},
        {"Panel", 200, 200, {solid(200, 200)}, {{"button", {10, 10}, SymbolInstanceArt{"Button"}}}},
    });
    return library;
}

}  // namespace fixture
