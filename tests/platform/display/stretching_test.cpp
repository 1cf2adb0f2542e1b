// The surface is stretched over the screen from its top-left corner, each
// axis by its own scale.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/surface.h"
#include "platform/display/text_field.h"

namespace {

using namespace platform;

struct ScreenCase {
    double width;
    double height;
};

class Stretching : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Stretching, MapsTheCornersAndScalesEachAxisOnItsOwn) {
    const auto screen = GetParam();
    Surface surface;
    surface.stretchToScreen(screen.width, screen.height);
    EXPECT_DOUBLE_EQ(surface.scaleX(), screen.width / 580);
    EXPECT_DOUBLE_EQ(surface.scaleY(), screen.height / 1000);

    EXPECT_EQ(surface.screenToSurface({0, 0}), (Point{0, 0})) << "top-left anchor";
    const Point far = surface.screenToSurface({screen.width, screen.height});
    EXPECT_DOUBLE_EQ(far.x, 580);
    EXPECT_DOUBLE_EQ(far.y, 1000);
    const Rect grid = surface.surfaceToScreen(Rect{20, 190, 540, 297});
    EXPECT_DOUBLE_EQ(grid.x, 20 * screen.width / 580);
    EXPECT_DOUBLE_EQ(grid.height, 297 * screen.height / 1000);
}

TEST_P(Stretching, ATapOnTheScreenFindsWhatLiesAtTheMatchingSurfacePoint) {
    const auto screen = GetParam();
    Surface surface;
    surface.stretchToScreen(screen.width, screen.height);
    auto field = std::make_unique<TextField>(50, 46);
    field->setName("cell");
    field->setPosition(107, 217);
    auto& cell = surface.addChild(std::move(field));
    int hits = 0;
    cell.taps().subscribe(TapHandler(&hits, [&](const TapEvent&) { ++hits; }));

    const double sx = screen.width / 580, sy = screen.height / 1000;
    surface.tapAtScreen(108 * sx, 218 * sy);
    surface.tapAtScreen(156 * sx, 262 * sy);
    EXPECT_EQ(hits, 2);
    surface.tapAtScreen(106 * sx, 218 * sy);
    surface.tapAtScreen(108 * sx, 264 * sy);
    EXPECT_EQ(hits, 2) << "just outside the cell";
}

INSTANTIATE_TEST_SUITE_P(Screens, Stretching,
                         ::testing::Values(ScreenCase{580, 1000}, ScreenCase{1080, 2340}, ScreenCase{320, 480},
                                           ScreenCase{1160, 500}, ScreenCase{2000, 1000}));

TEST(StretchingState, UntilStretchedOneUnitIsOnePointAndTapsOffTheSurfaceAreDropped) {
    Surface surface;
    surface.setScreenSize(1080, 2340);
    EXPECT_EQ(surface.screenToSurface({300, 900}), (Point{300, 900}));
    EXPECT_TRUE(surface.tapAtScreen(579, 999));
    EXPECT_FALSE(surface.tapAtScreen(700, 500)) << "right of the surface";
    EXPECT_FALSE(surface.tapAtScreen(100, 1500)) << "below the surface";
}

TEST(StretchingState, KeepsFillingTheScreenWhenItsSizeChanges) {
    Surface surface;
    surface.stretchToScreen();
    EXPECT_DOUBLE_EQ(surface.scaleX(), 1);
    surface.setScreenSize(290, 2000);
    EXPECT_DOUBLE_EQ(surface.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(surface.scaleY(), 2);
    EXPECT_EQ(surface.screenToSurface({290, 2000}), (Point{580, 1000}));
}

}  // namespace
