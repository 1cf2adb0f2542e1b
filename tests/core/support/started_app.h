#pragma once
// The app started on the headless platform on a given device date, and the
// ways a test looks at it and taps it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/view/PanchangView.h"
#include "app/headless/headless_app.h"
#include "tests/core/support/expected_pages.h"

// The rectangles the day panel's web views are laid in.
inline constexpr platform::Rect headingRect{40, 487, 495, 35};
inline constexpr platform::Rect shubhaRect{140, 534, 390, 30};
inline constexpr platform::Rect mainPanelRect{0, 570, platform::Surface::designWidth, 350};
// And those of the Festivals and Rashiphalam screens.
inline constexpr platform::Rect festivalRect{50, 245, platform::Surface::designWidth, 650};
inline constexpr platform::Rect forecastRect{10, 285, 560, 620};

class StartedApp {
public:
    // `month` 0 January .. 11 December; `draw` the random number of the run.
    StartedApp(int year, int month, int day, double draw = 0.5);
    StartedApp(const StartedApp&) = delete;
    StartedApp& operator=(const StartedApp&) = delete;

    app::HeadlessAppPlatform platform;
    PanchangView& view;

    // The grid.
    platform::Symbol* cell(int day) const;
    int cellLook(int day) const;
    int markerLook(int day) const;
    platform::Colour numberColour(int day) const;
    // Days whose cell shows `look`, ascending.
    std::vector<int> daysWithLook(int look) const;
    std::size_t cellCount() const;

    // Taps; each returns whether the tap reached the display tree.
    bool tapNumber(int day);
    bool tapMarker(int day);
    bool tapCellCorner(int day);
    // A symbol placed on the main view: "prevMonth", "panchang_mc", ...
    bool tapPlaced(std::string_view name);
    bool tapSign(std::string_view signWord);
    int placedLook(std::string_view name) const;

    // Web views laid over the surface, by rectangle; empty when none.
    std::vector<std::string> contentsAt(platform::Rect rect) const;
    // The one web view in that rectangle; fails the test when not exactly one.
    std::string contentAt(platform::Rect rect) const;
    const platform::WebView* webViewAt(platform::Rect rect) const;

    // Symbols of that kind lying on the surface itself, bottom first.
    std::vector<platform::Symbol*> onSurface(std::string_view symbolName) const;
    // The open screen's background (the topmost), or none.
    platform::Symbol* festivalScreen() const;
    platform::Symbol* forecastScreen() const;

    platform::Surface& surface() const;

    // Everything a user could see: every object on the surface with its
    // look, text and colour, and every web view with its rectangle, load
    // count and string. Equal before and after means nothing changed.
    std::string describe() const;

    // The expected day panel of day `day` of the shown month, read from the
    // month's committed daily table.
    std::string expectedMainPanel(int day, const std::string& ayana, expected::Set set) const;
    std::string expectedHeading(int day, expected::Set set) const;
    std::string expectedShubha(int day) const;
};
