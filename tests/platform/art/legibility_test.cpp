// The art read the way a person reads it: every text stands out from what is
// painted under it on each screen and in each look of the day cells, the
// moon markers show on every tile, and the two looks of each button are told
// apart. Contrast is the ratio of relative luminances; 4.5 is the usual
// floor for text of this size, 3 for a shape or a large glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app_art_fixture.h"
#include "platform/display/display_list.h"

namespace {

using namespace platform;
using app_art::Display;

constexpr double textContrast = 4.5;
constexpr double shapeContrast = 3;

double luminance(Colour colour) {
    auto channel = [](unsigned value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour >> 16 & 0xFF) + 0.7152 * channel(colour >> 8 & 0xFF) + 0.0722 * channel(colour & 0xFF);
}

double contrast(Colour a, Colour b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lower contrast of a colour against both ends of a box's fill.
double contrastOn(const BoxArt& box, Colour colour) {
    return std::min(contrast(colour, box.fill), contrast(colour, box.fillBottom.value_or(box.fill)));
}

struct Painted {
    Rect onScreen;
    const BoxArt* box;
};

// Every text of the display, with the box painted last under its centre.
struct Reading {
    std::string what;
    Colour colour;
    const BoxArt* under;
};

std::vector<Reading> readingsOf(const DisplayList& list) {
    std::vector<Painted> painted;
    std::vector<Reading> readings;
    auto under = [&](Rect onScreen) -> const BoxArt* {
        const Point centre = onScreen.centre();
        for (auto it = painted.rbegin(); it != painted.rend(); ++it)
            if (it->onScreen.contains(centre)) return it->box;
        return nullptr;
    };
    auto toScreen = [&](const DisplayItem& item, Rect r) {
        return Rect{item.onScreen.x + r.x * list.scaleX, item.onScreen.y + r.y * list.scaleY, r.width * list.scaleX,
                    r.height * list.scaleY};
    };
    for (const DisplayItem& item : list.items) {
        if (item.kind == DisplayItem::Kind::text) {
            if (!item.text.empty()) readings.push_back({item.path + " \"" + std::string(item.text) + "\"", item.style.colour, under(item.onScreen)});
            continue;
        }
        for (const BoxArt& box : item.lookArt->boxes) painted.push_back({toScreen(item, box.box), &box});
        for (const LabelArt& label : item.lookArt->labels)
            readings.push_back({item.path + " \"" + label.text + "\"", label.style.colour, under(toScreen(item, label.box))});
    }
    return readings;
}

void expectLegible(Display& d, const std::string& state) {
    for (const Reading& r : readingsOf(displayListOf(d.platform.surface()))) {
        ASSERT_NE(r.under, nullptr) << state << ": " << r.what << " lies on nothing painted";
        EXPECT_GE(contrastOn(*r.under, r.colour), textContrast) << state << ": " << r.what;
    }
}

// The number colour the grid gives each look: black on the selected ones.
Colour numberColourFor(int look) { return look == 2 || look == 4 ? 0x000000 : 0xFFFFFF; }

TEST(Legibility, EveryTextReadsOnWhatLiesUnderItInEachLookOfTheCells) {
    for (int look = 1; look <= 4; ++look) {
        Display d;
        for (std::size_t i = 0; i < d.dayHolder->childCount(); ++i) {
            auto& cell = static_cast<Symbol&>(*d.dayHolder->childAt(i));
            cell.setLook(look);
            cell.childAs<TextField>("day_txt")->setTextColor(numberColourFor(look));
        }
        expectLegible(d, "cells in look " + std::to_string(look));
    }
}

TEST(Legibility, EveryTextReadsOnTheFestivalAndForecastScreens) {
    struct Case {
        const char* background;
        const char* selected;  // a button shown in its selected look, if any
    };
    for (const Case c : {Case{"FestivalBG", nullptr}, Case{"Jothisyam", nullptr}, Case{"Jothisyam", "J_mesh"}}) {
        Display d;
        auto screen = d.platform.art().create(c.background);
        screen->setPosition(0, 100);
        Symbol& placed = d.platform.surface().addChild(std::move(screen));
        if (c.selected) placed.childAs<Symbol>(c.selected)->setLook(2);
        expectLegible(d, std::string(c.background) + (c.selected ? std::string(" with ") + c.selected + " selected" : ""));
    }
}

// A marker shows on a tile when its disc or its ring stands out from it.
TEST(Legibility, MoonMarkersShowOnEveryTileTheNewMoonDarkTheFullMoonBright) {
    const ArtLibrary& art = art::panchangArt();
    const SymbolArt& cell = art.art("Day_Mc");
    const SymbolArt& marker = art.art("Moon_Mc");
    ASSERT_EQ(marker.looks.size(), 3u);
    EXPECT_TRUE(marker.looks[0].boxes.empty()) << "look 1 shows no marker";
    const BoxArt& newMoon = marker.looks[1].boxes.at(0);
    const BoxArt& fullMoon = marker.looks[2].boxes.at(0);
    EXPECT_TRUE(newMoon.circle && fullMoon.circle);
    EXPECT_LT(luminance(newMoon.fill) * 4, luminance(fullMoon.fill)) << "a dark disc and a bright one";
    for (std::size_t look = 0; look < cell.looks.size(); ++look) {
        const BoxArt& tile = cell.looks[look].boxes.at(0);
        for (const BoxArt* disc : {&newMoon, &fullMoon}) {
            const double shown = std::max(contrastOn(tile, disc->fill), disc->stroke ? contrastOn(tile, *disc->stroke) : 0);
            EXPECT_GE(shown, shapeContrast) << "cell look " << look + 1 << ", marker " << (disc == &newMoon ? "new" : "full");
        }
    }
}

TEST(Legibility, EachButtonsLooksAreToldApart) {
    const ArtLibrary& art = art::panchangArt();
    for (const char* name : {"PanchangTab_Mc", "FestivalsTab_Mc", "RasipalTab_Mc", "PrevMonth_Mc", "NextMonth_Mc",
                             "Sign_mesh_Mc", "Sign_meena_Mc"}) {
        const SymbolArt& button = art.art(name);
        ASSERT_EQ(button.looks.size(), 2u) << name;
        const BoxArt& first = button.looks[0].boxes.at(0);
        const BoxArt& second = button.looks[1].boxes.at(0);
        EXPECT_GE(contrastOn(first, second.fill), shapeContrast) << name;
    }
}

}  // namespace
