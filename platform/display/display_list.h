#pragma once
// What a backend draws after each delivered event: one flat list, in paint
// order, of everything on the surface, with boxes already in screen points.
// A backend needs nothing else to draw the app, and reads nothing back from
// the tree. Views into names, art and strings stay valid until the tree next
// changes, which is only inside the next delivered event.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/symbol_art.h"
#include "platform/display/geometry.h"
#include "platform/display/text_field.h"

namespace platform {

class Surface;

struct DisplayItem {
    enum class Kind { symbol, text };

    Kind kind = Kind::symbol;
    // Stable for the object's lifetime, so a backend can reuse what it drew.
    std::uint64_t id = 0;
    std::string_view instanceName;
    // Instance names from the surface down, joined by "/" ("dayHolder/Day_5").
    std::string path;
    Rect onScreen;

    // A symbol: its art and current look (counted from 1).
    std::string_view symbolName;
    int look = 0;
    const LookArt* lookArt = nullptr;
    std::string accessibleName;

    // A text field.
    std::string_view text;
    TextStyle style;
};

class WebView;

struct WebViewItem {
    std::uint64_t id = 0;
    // The web view itself, for a backend that names what it shows.
    const WebView* webView = nullptr;
    Rect viewport;  // design-surface units
    Rect onScreen;
    std::string_view content;
    // Changes on every load, even of the same text: the page must be shown anew.
    unsigned loadCount = 0;
};

struct DisplayList {
    double screenWidth = 0;
    double screenHeight = 0;
    // Scale from design units to screen points, for sizes such as fonts.
    double scaleX = 1;
    double scaleY = 1;
    std::vector<DisplayItem> items;       // bottom first
    std::vector<WebViewItem> webViews;    // over the items, bottom first
    std::optional<Rect> banner;           // screen points, over everything
    bool fullScreenOverlay = false;       // an advertisement covers the screen

    // The item drawn for that object, or none.
    const DisplayItem* find(std::uint64_t id) const;
};

// The list for the surface as it stands now.
DisplayList displayListOf(const Surface& surface);

}  // namespace platform
