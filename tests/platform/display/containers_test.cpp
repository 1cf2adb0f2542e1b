// Children: added as last, counted, fetched by index and name, removed with
// their ownership handed back, and the placed-on-display event.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/surface.h"
#include "platform/display/text_field.h"

namespace {

using namespace platform;

std::unique_ptr<TextField> named(const std::string& name, double x = 0, double y = 0) {
    auto field = std::make_unique<TextField>(10, 10);
    field->setName(name);
    field->setPosition(x, y);
    return field;
}

std::vector<std::string> childNames(const DisplayContainer& c) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < c.childCount(); ++i) names.push_back(c.childAt(i)->name());
    return names;
}

TEST(Containers, AddsAsLastAndFindsByIndexAndName) {
    DisplayContainer holder;
    TextField& a = holder.addChild(named("Day_1"));
    holder.addChild(named("Day_2"));
    TextField& b = holder.addChild(named("Day_1"));

    EXPECT_EQ(holder.childCount(), 3u);
    EXPECT_EQ(childNames(holder), (std::vector<std::string>{"Day_1", "Day_2", "Day_1"}));
    EXPECT_EQ(holder.childAt(2), &b);
    EXPECT_EQ(holder.childAt(3), nullptr);
    EXPECT_EQ(holder.childByName("Day_1"), &a) << "the first of two equal names";
    EXPECT_EQ(holder.childByName("Day_3"), nullptr);
    EXPECT_EQ(holder.childAs<TextField>("Day_2"), holder.childAt(1));
    EXPECT_EQ(holder.childAs<DisplayContainer>("Day_2"), nullptr) << "wrong kind";
    EXPECT_EQ(a.parent(), &holder);
}

TEST(Containers, RemovingHandsTheChildBackAndLeavesTheRestInOrder) {
    DisplayContainer holder;
    for (int d = 1; d <= 4; ++d) holder.addChild(named("Day_" + std::to_string(d)));
    DisplayObject* second = holder.childAt(1);

    std::unique_ptr<DisplayObject> removed = holder.removeChild(*second);
    ASSERT_EQ(removed.get(), second);
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(childNames(holder), (std::vector<std::string>{"Day_1", "Day_3", "Day_4"}));

    DisplayContainer other;
    EXPECT_EQ(other.removeChild(*holder.childAt(0)), nullptr) << "not its child";
    EXPECT_EQ(holder.childCount(), 3u);
    EXPECT_EQ(holder.removeChildAt(7), nullptr);

    // A removed child can be placed elsewhere.
    other.addChild(std::move(removed));
    EXPECT_EQ(second->parent(), &other);
}

TEST(Containers, RemovingFromLastToFirstEmptiesTheContainer) {
    DisplayContainer holder;
    for (int d = 1; d <= 31; ++d) holder.addChild(named("Day_" + std::to_string(d)));
    while (holder.childCount() > 0) {
        const std::string expected = "Day_" + std::to_string(holder.childCount());
        auto removed = holder.removeChildAt(holder.childCount() - 1);
        EXPECT_EQ(removed->name(), expected);
    }
    EXPECT_EQ(holder.childAt(0), nullptr);
}

TEST(Containers, ContainsItselfAndEverythingInsideOnly) {
    DisplayContainer outer;
    auto& inner = outer.addChild(std::make_unique<DisplayContainer>());
    auto& leaf = inner.addChild(named("leaf"));
    DisplayContainer stranger;

    struct Case {
        const DisplayContainer* container;
        const DisplayObject* object;
        bool contains;
    } cases[] = {
        {&outer, &outer, true}, {&outer, &inner, true}, {&outer, &leaf, true},
        {&inner, &outer, false}, {&outer, &stranger, false}, {&stranger, &leaf, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.container->contains(*c.object), c.contains);
}

TEST(Containers, SizeIsTheBoxAroundTheChildrenFromTheOrigin) {
    DisplayContainer holder;
    EXPECT_EQ(holder.width(), 0);
    holder.addChild(named("a", 5, 27));
    holder.addChild(named("b", 497, 243));
    EXPECT_EQ(holder.width(), 507);
    EXPECT_EQ(holder.height(), 253);
}

TEST(Containers, PositionsAddUpToTheSurface) {
    Surface surface;
    auto& holder = surface.addChild(std::make_unique<DisplayContainer>());
    holder.setPosition(20, 190);
    auto& cell = holder.addChild(named("Day_1", 87, 81));
    EXPECT_EQ(cell.boundsOnSurface(), (Rect{107, 271, 10, 10}));
    EXPECT_EQ(cell.fromSurface({110, 275}), (Point{3, 4}));
}

TEST(PlacedOnDisplay, FiresForTheObjectAndItsChildrenEachTimeTheyArePlaced) {
    Surface surface;
    auto view = std::make_unique<DisplayContainer>();
    auto* viewPtr = view.get();
    auto& child = view->addChild(named("child"));
    std::vector<std::string> placed;
    const int key = 0;
    auto record = [&](const PlacedEvent& e) { placed.push_back(e.object->name()); };
    view->setName("view");
    view->placedOnDisplay().subscribe(PlacedHandler(&key, record));
    child.placedOnDisplay().subscribe(PlacedHandler(&key, record));

    EXPECT_FALSE(viewPtr->isOnDisplay());
    DisplayContainer offDisplay;
    auto& parked = offDisplay.addChild(std::move(view));
    EXPECT_TRUE(placed.empty()) << "a container that is not on the display";

    surface.addChild(offDisplay.removeChild(parked));
    EXPECT_EQ(placed, (std::vector<std::string>{"view", "child"}));
    EXPECT_TRUE(child.isOnDisplay());
    EXPECT_EQ(child.surface(), &surface);

    auto taken = surface.removeChild(*viewPtr);
    EXPECT_FALSE(child.isOnDisplay());
    surface.addChild(std::move(taken));
    EXPECT_EQ(placed.size(), 4u) << "placed a second time";
}

// A start-up handler that unsubscribes itself runs once however often the
// view is placed, and may add siblings to the surface while it runs.
struct StartOnce {
    DisplayContainer* view = nullptr;
    int runs = 0;
    void start(const PlacedEvent&) {
        view->placedOnDisplay().unsubscribe(PlacedHandler(this, &StartOnce::start));
        ++runs;
        auto holder = std::make_unique<DisplayContainer>();
        holder->setName("dayHolder");
        view->surface()->addChild(std::move(holder));
    }
};

TEST(PlacedOnDisplay, AHandlerThatUnsubscribesItselfRunsOnce) {
    Surface surface;
    auto view = std::make_unique<DisplayContainer>();
    StartOnce starter{view.get()};
    view->placedOnDisplay().subscribe(PlacedHandler(&starter, &StartOnce::start));
    auto& placed = surface.addChild(std::move(view));
    surface.addChild(surface.removeChild(placed));
    EXPECT_EQ(starter.runs, 1);
    EXPECT_EQ(surface.childCount(), 2u);
    EXPECT_NE(surface.childByName("dayHolder"), nullptr);
}

}  // namespace

namespace {

using namespace platform;

// A container that the app keeps as a plain member and lends to the surface.
TEST(BorrowedChildren, StayWithTheirOwnerAndLeaveTheContainerWhenDestroyed) {
    Surface surface;
    auto& first = surface.addChild(named("first"));
    {
        DisplayContainer holder;
        holder.setName("dayHolder");
        EXPECT_EQ(&surface.addChild(holder), &holder);
        EXPECT_EQ(holder.parent(), &surface);
        EXPECT_TRUE(holder.isOnDisplay());
        EXPECT_EQ(surface.childCount(), 2u);

        EXPECT_EQ(surface.removeChild(holder), nullptr) << "the owner keeps it";
        EXPECT_EQ(holder.parent(), nullptr);
        surface.addChild(holder);
        surface.addChild(holder);
        EXPECT_EQ(childNames(surface), (std::vector<std::string>{"first", "dayHolder"})) << "added once";
    }
    EXPECT_EQ(childNames(surface), (std::vector<std::string>{"first"}));
    EXPECT_EQ(surface.childAt(0), &first);
}

TEST(BorrowedChildren, MoveBetweenContainersAndOutliveThem) {
    DisplayContainer lent;
    {
        DisplayContainer a, b;
        a.addChild(lent);
        b.addChild(lent);
        EXPECT_EQ(a.childCount(), 0u);
        EXPECT_EQ(lent.parent(), &b);
    }
    EXPECT_EQ(lent.parent(), nullptr);
}

TEST(BorrowedChildren, AContainerCannotHoldItself) {
    DisplayContainer outer;
    auto& inner = outer.addChild(std::make_unique<DisplayContainer>());
    EXPECT_THROW(outer.addChild(outer), std::invalid_argument);
    EXPECT_THROW(inner.addChild(outer), std::invalid_argument);
    EXPECT_EQ(outer.parent(), nullptr);
}

}  // namespace
