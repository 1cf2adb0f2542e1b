#pragma once
// The app's display as start-up leaves it: the main view on the surface,
// and the grid container at (20, 190) holding a full 5 x 7 grid of day
// cells at the positions the month grid gives them.
#include <memory>
#include <string>

#include "art/panchang_art.h"
#include "app/headless/headless_app.h"

namespace app_art {

inline constexpr double gridX = 20;
inline constexpr double gridY = 190;
inline constexpr double dayPanelTop = 487;

struct Display {
    app::HeadlessAppPlatform platform;
    platform::Symbol* mainView = nullptr;
    platform::DisplayContainer* dayHolder = nullptr;

    Display() {
        auto view = platform.art().create(art::mainViewSymbol);
        view->setName("main");
        mainView = &platform.placeOnDisplay(std::move(view));
        auto holder = std::make_unique<platform::DisplayContainer>();
        holder->setName("dayHolder");
        holder->setPosition(gridX, gridY);
        dayHolder = &platform.surface().addChild(std::move(holder));
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 7; ++c) addCell(7 * (r - 1) + c, r, c);
    }

    platform::Symbol& addCell(int day, int row, int column) {
        auto cell = platform.art().create("Day_Mc");
        cell->childAs<platform::TextField>("day_txt")->setText(std::to_string(day));
        cell->setName("Day_" + std::to_string(day));
        const double w = cell->width(), h = cell->height();
        cell->setPosition((w + 32) * (column - 1) + 5, (h + 8) * (row - 1) + h / 2 + 4);
        return dayHolder->addChild(std::move(cell));
    }

    platform::Symbol& cell(int day) const {
        return *dayHolder->childAs<platform::Symbol>("Day_" + std::to_string(day));
    }
};

// Records the target of every tap that reaches the surface.
struct TapLog {
    platform::DisplayObject* target = nullptr;
    int taps = 0;
    void onTap(const platform::TapEvent& e) {
        target = e.target;
        ++taps;
    }
};

}  // namespace app_art
