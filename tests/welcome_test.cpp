/*
 * Checks the way from the opening to the puzzle select tick by tick, and that the exit button
 * works at each stop. The root's frame tells the stop: 2 is the title, 3 the intro and 4 the
 * select. Tests click fixed points and advance the stage by hand, so a change to an animation's
 * length shows up here.
 */
#include "tests/support/game_test.h"

namespace crossword {
namespace {

using Welcome = GameTest;

TEST_F(Welcome, LeadsFromTheOpeningStageToTheSelectOnExactFrames) {
    EXPECT_EQ(root().frame(), 1);
    tick();

    struct Step {
        int stage;
        const char* panel;
        Point play;
        int closingTicks;
    };
    for (const Step step :
         {Step{2, "mc_pop_1", at::titlePlay, 9}, {3, "MC_ATR_6", at::introPlay, 10}}) {
        SCOPED_TRACE(step.panel);
        const auto& panel = root().member<Panel>(step.panel);
        // This brings the panel to frame 48, one tick before its button is armed, so the click
        // that follows must do nothing.
        tick(47);
        click(step.play);
        EXPECT_EQ(panel.frame(), 48) << "not armed yet";
        EXPECT_FALSE(showsHandAt(step.play));

        tick();
        EXPECT_FALSE(stage().isMoving());
        EXPECT_TRUE(showsHandAt(step.play));

        click(step.play);
        tick(2);
        click(step.play); // Starts the closing over.
        // The count starts at the second click. For the title, 8 ticks still show frame 2 and the
        // ninth shows 3; had the first click counted, the change would come two ticks sooner.
        tick(step.closingTicks - 1);
        EXPECT_EQ(root().frame(), step.stage);
        tick();
        EXPECT_EQ(root().frame(), step.stage + 1);
    }
    // The select waits for a choice however long it takes.
    tick(500);
    EXPECT_EQ(root().frame(), 4);
    EXPECT_EQ(root().host().frame(), 1);
    EXPECT_FALSE(stage().isMoving());
}

TEST_F(Welcome, TheOrnamentIsNoButton) {
    settle();
    const Point ornament =
        root().member<Panel>("mc_pop_1").member("btn_playmenu").bounds().centre();
    EXPECT_FALSE(showsHandAt(ornament));
    click(ornament);
    EXPECT_FALSE(stage().isMoving());
}

TEST(ExitButton, WorksOnTheTitleTheIntroAndTheSelect) {
    // The plays to click before exit: none stays on the title, one leads to the intro, two lead to
    // the select.
    for (const std::vector<Point>& way :
         {std::vector<Point>{}, {at::titlePlay}, {at::titlePlay, at::introPlay}}) {
        Player player;
        // This click comes before the stage has settled, and must not end the game.
        player.click(at::exit);
        player.settle();
        for (const Point play : way) {
            player.clickAndSettle(play);
        }
        EXPECT_FALSE(player.stage().hasExited());
        EXPECT_TRUE(player.showsHandAt(at::exit));
        player.click(at::exit);
        EXPECT_TRUE(player.stage().hasExited()) << "on stage " << player.root().frame();
    }
}

} // namespace
} // namespace crossword
