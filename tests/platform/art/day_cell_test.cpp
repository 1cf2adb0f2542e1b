// The day cell: its size fits the month grid above the day panel, a tap on
// its number or drawn marker has the cell as the target's parent, and a tap
// on its bare background reports the cell itself inside the grid container.
#include <gtest/gtest.h>

#include "app_art_fixture.h"

namespace {

using namespace platform;
using app_art::Display;

TEST(DayCell, SevenColumnsAndFiveRowsFitBetweenTheSurfaceEdgeAndTheDayPanel) {
    Display d;
    const Rect lastColumn = d.cell(7).boundsOnSurface();
    const Rect lastRow = d.cell(35).boundsOnSurface();
    EXPECT_LE(lastColumn.x + lastColumn.width, Surface::designWidth);
    EXPECT_LE(lastRow.y + lastRow.height, app_art::dayPanelTop);
    EXPECT_GE(d.cell(1).boundsOnSurface().y,
              d.mainView->childByName("monthName")->boundsOnSurface().y +
                  d.mainView->childByName("monthName")->height())
        << "the grid starts below the month title";
    // Neighbouring cells do not overlap, so every cell keeps its own taps.
    EXPECT_LE(d.cell(1).x() + d.cell(1).width(), d.cell(2).x());
    EXPECT_LE(d.cell(1).y() + d.cell(1).height(), d.cell(8).y());
}

TEST(DayCell, ANewCellShowsLookOneAWhiteNumberAndNoMarker) {
    Display d;
    Symbol& cell = d.cell(12);
    EXPECT_EQ(cell.lookCount(), 4);
    EXPECT_EQ(cell.look(), 1);
    auto* number = cell.childAs<TextField>("day_txt");
    auto* marker = cell.childAs<Symbol>("AP_mc");
    ASSERT_NE(number, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(number->textColor(), 0xFFFFFFu);
    EXPECT_EQ(marker->lookCount(), 3);
    EXPECT_EQ(marker->look(), 1);
}

TEST(DayCell, NumberAndMarkerKeepTheirStateThroughEveryLookOfTheCell) {
    Display d;
    Symbol& cell = d.cell(14);
    auto* number = cell.childAs<TextField>("day_txt");
    auto* marker = cell.childAs<Symbol>("AP_mc");
    marker->setLook(3);
    number->setTextColor(0x000000);
    for (int look : {2, 4, 3, 1}) {
        cell.setLook(look);
        EXPECT_EQ(cell.look(), look);
        EXPECT_EQ(marker->look(), 3);
        EXPECT_EQ(number->text(), "14");
        EXPECT_EQ(number->textColor(), 0x000000u);
    }
}

// Where in a cell the finger lands, in the cell's own coordinates.
enum class Spot { number, marker, topLeftCorner, bottomLeftCorner, bottomRightCorner };

Point where(const Symbol& cell, Spot spot) {
    switch (spot) {
        case Spot::number: return cell.childByName("day_txt")->bounds().centre();
        case Spot::marker: return cell.childByName("AP_mc")->bounds().centre();
        case Spot::topLeftCorner: return {1, 1};
        case Spot::bottomLeftCorner: return {1, cell.height() - 1};
        case Spot::bottomRightCorner: return {cell.width() - 1, cell.height() - 1};
    }
    return {};
}

struct TapCase {
    int markerLook;
    Spot spot;
    const char* target;  // instance name; the parent follows from it
};

class DayCellTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(DayCellTap, ReportsTheTargetAndParentTheGridNeeds) {
    const auto c = GetParam();
    Display d;
    app_art::TapLog log;
    d.platform.surface().taps().subscribe(TapHandler(&log, &app_art::TapLog::onTap));
    for (int day : {1, 17, 35}) {
        Symbol& cell = d.cell(day);
        cell.childAs<Symbol>("AP_mc")->setLook(c.markerLook);
        for (int look = 1; look <= 4; ++look) {
            cell.setLook(look);
            ASSERT_TRUE(d.platform.tap(cell, where(cell, c.spot)));
            ASSERT_NE(log.target, nullptr);
            const std::string expected = std::string(c.target) == "cell" ? cell.name() : c.target;
            EXPECT_EQ(log.target->name(), expected) << "day " << day << " look " << look;
            const DisplayObject* parent = log.target->parent();
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->name(), expected == cell.name() ? "dayHolder" : cell.name());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spots, DayCellTap,
    ::testing::Values(TapCase{1, Spot::number, "day_txt"}, TapCase{2, Spot::number, "day_txt"},
                      TapCase{2, Spot::marker, "AP_mc"}, TapCase{3, Spot::marker, "AP_mc"},
                      // no marker is drawn on look 1: its place is background
                      TapCase{1, Spot::marker, "cell"}, TapCase{2, Spot::topLeftCorner, "cell"},
                      TapCase{3, Spot::bottomLeftCorner, "cell"}, TapCase{1, Spot::bottomRightCorner, "cell"}));

TEST(DayCell, ATapAtTheCellsCentreLandsOnItsNumber) {
    Display d;
    app_art::TapLog log;
    d.platform.surface().taps().subscribe(TapHandler(&log, &app_art::TapLog::onTap));
    d.platform.tap(d.cell(9));
    ASSERT_NE(log.target, nullptr);
    EXPECT_EQ(log.target->name(), "day_txt");
    EXPECT_EQ(log.target->parent()->name(), "Day_9");
}

}  // namespace
