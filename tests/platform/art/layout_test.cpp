// The main view's placed symbols and the two screen backgrounds: every
// control takes a tap as a whole, the backgrounds cover the titles, arrows
// and grid while leaving the tabs free, and their own controls stay clear
// of the web views laid over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_art_fixture.h"

namespace {

using namespace platform;
using app_art::Display;

struct Placed {
    const char* instance;
    int looks;
};

const Placed mainViewSymbols[] = {
    {"Rasipal_Mc", 2}, {"festivalsBtn", 2}, {"panchang_mc", 2}, {"monthName", 25},
    {"more_btn", 1},   {"nextMonth", 2},    {"prevMonth", 2},   {"year_name", 3},
};

const char* const tabs[] = {"panchang_mc", "festivalsBtn", "Rasipal_Mc", "more_btn"};

const char* const signWords[] = {"mesh",  "vrishabha", "mithun",   "karka",  "simha", "kanya",
                                 "thula", "vrichika",  "dhanu",    "makara", "kumba", "meena"};

// Points just inside each corner and at the centre of an object's box.
std::vector<Point> insidePoints(const DisplayObject& o) {
    const Rect b = o.boundsOnSurface();
    return {b.centre(), {b.x + 1, b.y + 1}, {b.x + b.width - 1, b.y + 1}, {b.x + 1, b.y + b.height - 1},
            {b.x + b.width - 1, b.y + b.height - 1}};
}

const DisplayObject* tapTarget(Display& d, Point at) {
    app_art::TapLog log;
    d.platform.surface().taps().subscribe(TapHandler(&log, &app_art::TapLog::onTap));
    d.platform.tapAtSurface(at);
    d.platform.surface().taps().unsubscribe(TapHandler(&log, &app_art::TapLog::onTap));
    return log.target;
}

TEST(MainView, PlacesEverySymbolTheAppDrivesWithItsLooksStartingAtOne) {
    Display d;
    for (const auto& p : mainViewSymbols) {
        const auto* symbol = d.mainView->childAs<Symbol>(p.instance);
        ASSERT_NE(symbol, nullptr) << p.instance;
        EXPECT_EQ(symbol->lookCount(), p.looks) << p.instance;
        EXPECT_EQ(symbol->look(), 1) << p.instance;
        const Rect b = symbol->boundsOnSurface();
        EXPECT_LE(b.y + b.height, d.cell(1).boundsOnSurface().y) << p.instance << " is above the grid";
        EXPECT_LE(b.x + b.width, Surface::designWidth) << p.instance;
    }
}

TEST(MainView, EachControlTakesATapAsAWholeInEveryLook) {
    Display d;
    for (const auto& p : mainViewSymbols) {
        auto* symbol = d.mainView->childAs<Symbol>(p.instance);
        for (int look = 1; look <= symbol->lookCount(); ++look) {
            symbol->setLook(look);
            for (Point at : insidePoints(*symbol)) EXPECT_EQ(tapTarget(d, at), symbol) << p.instance << " look " << look;
        }
    }
}

TEST(MainView, ATapOnBareGroundReportsTheGroundInsideTheMainView) {
    Display d;
    for (Point at : {Point{5, 995}, Point{3, 300}, Point{90, 250}}) {  // below, beside and between the cells
        const DisplayObject* target = tapTarget(d, at);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->name(), "ground");
        EXPECT_EQ(target->parent(), d.mainView);
    }
}

class ScreenBackground : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenBackground, CoversTitlesArrowsAndGridButLeavesTheTabsFree) {
    Display d;
    auto background = d.platform.art().create(GetParam());
    background->setPosition(0, 100);
    Symbol& placed = d.platform.surface().addChild(std::move(background));

    std::vector<const DisplayObject*> covered{d.mainView->childByName("prevMonth"), d.mainView->childByName("nextMonth"),
                                              d.mainView->childByName("monthName"), d.mainView->childByName("year_name")};
    for (std::size_t i = 0; i < d.dayHolder->childCount(); ++i) covered.push_back(d.dayHolder->childAt(i));
    for (const DisplayObject* o : covered)
        for (Point at : insidePoints(*o)) {
            const DisplayObject* target = tapTarget(d, at);
            ASSERT_NE(target, nullptr);
            EXPECT_TRUE(placed.contains(*target)) << o->name() << " must be covered";
        }
    for (const char* tab : tabs) {
        const DisplayObject* button = d.mainView->childByName(tab);
        for (Point at : insidePoints(*button)) EXPECT_EQ(tapTarget(d, at), button) << tab;
    }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, ScreenBackground, ::testing::Values("FestivalBG", "Jothisyam"));

TEST(FestivalBackground, HoldsAMonthTitleWithAllMonthsAboveTheFestivalList) {
    Display d;
    auto background = d.platform.art().create("FestivalBG");
    background->setPosition(0, 100);
    Symbol& placed = d.platform.surface().addChild(std::move(background));
    auto* title = placed.childAs<Symbol>("monthName");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->lookCount(), 25);
    EXPECT_EQ(title->look(), 1);
    const Rect b = title->boundsOnSurface();
    EXPECT_LE(b.y + b.height, 245) << "the festival web view starts at y 245";
}

TEST(ForecastBackground, HoldsTheTwelveSignButtonsEachTakingATapAsAWhole) {
    Display d;
    auto background = d.platform.art().create("Jothisyam");
    background->setPosition(0, 100);
    Symbol& placed = d.platform.surface().addChild(std::move(background));
    for (const char* word : signWords) {
        const std::string name = std::string("J_") + word;
        auto* button = placed.childAs<Symbol>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->lookCount(), 2) << name;
        EXPECT_EQ(button->look(), 1) << name;
        const Rect b = button->boundsOnSurface();
        EXPECT_LE(b.y + b.height, 285) << name << ": the forecast web view starts at y 285";
        for (int look : {2, 1}) {
            button->setLook(look);
            for (Point at : insidePoints(*button)) EXPECT_EQ(tapTarget(d, at), button) << name;
        }
    }
}

}  // namespace
