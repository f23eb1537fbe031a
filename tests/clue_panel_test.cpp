/*
 * Drives the clue panel through clicks and ticks and checks its frame and which of its two lists
 * is on view. The fixture enters puzzle 1, and its helpers read the panel straight from the board.
 * Opening and closing are animations, so the tests count ticks to tell a click during the motion
 * from one at rest.
 */
#include "tests/support/game_test.h"

namespace crossword {
namespace {

class Clues : public GameTest {
protected:
    Clues() { enterPuzzle(1); }

    Panel& panel() const { return board().member<Panel>("mc_s10_83"); }
    std::string shownLists() const {
        return std::string(panel().member("mendatar1").isShown() ? "across" : "") +
               (panel().member("menurun1").isShown() ? "down" : "");
    }
};

TEST_F(Clues, AlwaysOpenOnTheAcrossListAndCloseOnTheListThatIsShown) {
    for (int openings = 0; openings < 2; ++openings) {
        EXPECT_FALSE(showsHandAt(at::openClues));
        click(at::openClues);
        // The click and 17 ticks lead to frame 19, one short of rest, where neither the tab nor
        // the close button answers yet.
        tick(17);
        click(at::downTab);
        click(at::closeClues);
        EXPECT_EQ(panel().frame(), 19);
        EXPECT_EQ(shownLists(), "across");

        tick();
        EXPECT_FALSE(stage().isMoving());
        for (const auto& [tab, list] : {std::pair{at::downTab, "down"},
                                        {at::acrossTab, "across"},
                                        {at::acrossTab, "across"},
                                        {at::downTab, "down"}}) {
            click(tab);
            EXPECT_EQ(shownLists(), list);
        }

        click(at::closeClues);
        tick(4);
        click(at::closeClues); // A double click does not start the closing over.
        // Closing takes 4 + 15 + 1 = 20 ticks; a restart by the second click would still be moving
        // then.
        tick(15);
        EXPECT_EQ(shownLists(), "down");
        tick();
        EXPECT_EQ(panel().frame(), 1);
        EXPECT_FALSE(stage().isMoving());
    }
}

TEST_F(Clues, StayOpenWhileThePlayerTypesAndPauses) {
    clickAndSettle(at::openClues);
    click(at::downTab);
    click(at::openClues);
    solve({1});
    clickAndSettle(at::pause);
    clickAndSettle(at::replay);
    EXPECT_EQ(panel().frame(), 20);
    EXPECT_EQ(shownLists(), "down");
    EXPECT_EQ(filledCells(), Cells{1});
}

} // namespace
} // namespace crossword
