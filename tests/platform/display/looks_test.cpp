// Looks: counted from 1, a new symbol shows look 1, an out-of-range look is
// ignored, and children persist across looks with looks of their own.
#include <gtest/gtest.h>

#include "fixture_art.h"
#include "platform/display/symbol.h"
#include "platform/display/text_field.h"

namespace {

using namespace platform;

TEST(Looks, ANewSymbolShowsLookOneAndKeepsTheLookLastSet) {
    auto button = fixture::art().create("Button");
    EXPECT_EQ(button->lookCount(), 3);
    EXPECT_EQ(button->look(), 1);

    struct Case {
        int set;
        int shown;
    } steps[] = {{3, 3}, {2, 2}, {0, 2}, {4, 2}, {-1, 2}, {1, 1}};
    for (const auto& s : steps) {
        button->setLook(s.set);
        EXPECT_EQ(button->look(), s.shown) << "after setLook(" << s.set << ")";
    }
}

TEST(Looks, ChildrenPersistAcrossTheParentsLooksAndKeepTheirOwn) {
    auto panel = fixture::art().create("Panel");
    auto* button = panel->childAs<Symbol>("button");
    ASSERT_NE(button, nullptr);
    auto* label = button->childAs<TextField>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "b") << "text from the art";

    button->setLook(3);
    label->setText("31");
    label->setTextColor(0x000000);
    for (int look : {2, 3, 1}) {
        button->setLook(look);
        EXPECT_EQ(button->childAs<TextField>("label"), label) << "the same child, not a new one";
        EXPECT_EQ(label->text(), "31");
        EXPECT_EQ(label->textColor(), 0x000000u);
    }
    panel->setLook(1);
    EXPECT_EQ(button->look(), 1) << "set last by the loop above";
    button->setLook(3);
    panel->setLook(1);
    EXPECT_EQ(button->look(), 3) << "a parent's look leaves the child's alone";
}

TEST(Looks, EverySymbolMadeFromTheSameArtIsIndependent) {
    auto first = fixture::art().create("Button");
    auto second = fixture::art().create("Button");
    first->setLook(3);
    first->childAs<TextField>("label")->setText("7");
    EXPECT_EQ(second->look(), 1);
    EXPECT_EQ(second->childAs<TextField>("label")->text(), "b");
}

TEST(Looks, TheTapAreaFollowsTheLookShown) {
    auto button = fixture::art().create("Button");
    const Point bare{40, 40};  // beside the label
    struct Case {
        int look;
        bool takesTaps;
    } cases[] = {{1, true}, {2, false}, {3, true}};
    for (const auto& c : cases) {
        button->setLook(c.look);
        EXPECT_EQ(button->hitTest(bare), c.takesTaps) << "look " << c.look;
        EXPECT_TRUE(button->hitTest({10, 10})) << "the label draws in every look";
        EXPECT_FALSE(button->hitTest({50, 10})) << "right edge is outside";
    }
}

}  // namespace
