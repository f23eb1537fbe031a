/*
 * Checks how a panel moves through its frames: when scripts run, how long members last, and what
 * happens when a script removes its own panel. The fixture builds a root panel of three frames,
 * which the tests fill before show hands it to the stage.
 */
#include "platform/stage.h"
#include "tests/support/scripted_panel.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

class PanelFrames : public testing::Test {
protected:
    void show() { stage.show(std::move(owner)); }

    std::unique_ptr<ScriptedPanel> owner = std::make_unique<ScriptedPanel>("root", 3);
    // Stays valid after show, since moving the owner passes on the pointer and leaves the panel
    // where it is.
    ScriptedPanel& root = *owner;
    Stage stage;
};

TEST_F(PanelFrames, AScriptRunsOnEveryArrivalByPlayingWrappingOrMoving) {
    std::string arrivals;
    for (const int frame : {1, 2, 3}) {
        root.onFrame(frame, [&arrivals, frame] { arrivals += std::to_string(frame); });
    }
    root.label("end", 3);
    show();
    for (int i = 0; i < 3; ++i) {
        stage.tick();
    }
    // Frame 1 on showing, then 2, 3 and the wrap back to 1.
    EXPECT_EQ(arrivals, "1231");

    arrivals.clear();
    root.playFrom("end");
    root.stepBack();
    stage.tick();
    EXPECT_EQ(arrivals, "32");
    EXPECT_FALSE(stage.isMoving());
}

TEST_F(PanelFrames, AMemberLastsThroughItsFramesAndIsFreshOnComingBack) {
    root.place({1, 2}, "member", {});
    show();
    root.member("member").hide();
    root.stopAt(2);
    EXPECT_FALSE(root.member("member").isShown());
    root.stopAt(3);
    EXPECT_THROW(root.member("member"), std::logic_error);
    root.stopAt(2);
    EXPECT_TRUE(root.member("member").isShown());
}

TEST_F(PanelFrames, APanelThatAppearsDuringATickShowsFrameOneForAWholeTick) {
    root.place({2, 3}, [] { return std::make_unique<Panel>("child", 5); });
    show();
    stage.tick();
    EXPECT_EQ(root.member<Panel>("child").frame(), 1);
    stage.tick();
    EXPECT_EQ(root.member<Panel>("child").frame(), 2);
}

TEST_F(PanelFrames, AScriptMayDiscardItsOwnPanelAndThoseDueAfterIt) {
    std::string ran;
    for (const char* name : {"first", "second"}) {
        root.place({1, 1}, [&, name] {
            auto child = std::make_unique<ScriptedPanel>(name, 2);
            child->onFrame(2, [&, self = child.get()] {
                // Frame 2 of the root has neither child, so this discards the running panel and
                // the second one. The calls on self below need the panel to live until its script
                // returns, and the second script must not run.
                root.stopAt(2);
                self->playFrom(2);
                ran += self->name();
            });
            return child;
        });
    }
    root.stop();
    show();
    stage.tick();
    EXPECT_EQ(ran, "first");
    EXPECT_FALSE(stage.isMoving());
}

} // namespace
} // namespace crossword
