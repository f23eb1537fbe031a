/*
 * Checks how the stage turns presses, releases and pointer moves into clicks on a bare panel
 * without any game. The fixture shows a root that stands still on frame 1, and tests change its
 * frame to bring in the cover or remove the controls.
 */
#include "platform/stage.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

constexpr Point onButton{10, 10};
constexpr Point onOther{110, 10};

// Two controls side by side on frames 1 and 2, and a cover over the first on frame 2.
class Pointer : public testing::Test {
protected:
    Pointer() {
        auto root = std::make_unique<Panel>("root", 3);
        root->place({1, 2}, "button", {{0, 0, 50, 50}});
        root->place({1, 2}, "other", {{100, 0, 50, 50}});
        // Placed last and so on top, with the same area as the button.
        root->place({2, 2}, "cover", {{0, 0, 50, 50}});
        root->stop();
        stage.show(std::move(root));
    }

    Element& button() const { return stage.root().member("button"); }
    void armButton() {
        button().arm("count", [this] { ++clicks; });
    }
    void drag(Point from, Point to) {
        stage.press(from);
        stage.release(to);
    }

    Stage stage;
    int clicks = 0;
};

TEST_F(Pointer, AClickIsAPressAndAReleaseOnTheSameControlAndRunsItsHandlerOnce) {
    armButton();
    // Arming twice under one name must still give one run for each click.
    armButton();
    drag(onButton, onOther);
    drag(onOther, onButton);
    stage.release(onButton);
    EXPECT_EQ(clicks, 0);
    drag(onButton, {40, 40});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AClickStopsAtTheTopmostVisibleThing) {
    armButton();
    stage.root().stopAt(2);
    drag(onButton, onButton);
    // The cover has no handler, yet it stops the click; once hidden it lets it pass.
    EXPECT_EQ(clicks, 0);
    stage.root().member("cover").hide();
    drag(onButton, onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, OnlyAnArmedControlShowsHoverAndPress) {
    stage.press(onButton);
    EXPECT_FALSE(button().isHovered() || button().isPressed());
    armButton();
    stage.press(onButton);
    EXPECT_TRUE(button().isHovered() && button().isPressed());
    stage.movePointer(std::nullopt);
    EXPECT_FALSE(button().isHovered() || button().isPressed());
}

TEST_F(Pointer, APressDoesNotOutliveItsControl) {
    armButton();
    stage.press(onButton);
    stage.root().stopAt(3);
    stage.tick();
    // Frame 3 lacks the button, so this one is new, though it stands at the same place.
    stage.root().stopAt(1);
    armButton();
    stage.release(onButton);
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace crossword
