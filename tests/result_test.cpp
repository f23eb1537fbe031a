/*
 * Checks the result overlay that follows a submit: which trophies a score earns, when they and the
 * buttons appear, and that the grid beneath is closed to input. Frames are counted from the click
 * on submit.
 */
#include "tests/support/game_test.h"

namespace crossword {
namespace {

using Result = GameTest;

TEST_F(Result, EachTrophyComesAtItsThresholdAndNotOneBelow) {
    // The scores at which the second and third trophy come, by puzzle; the first needs 1 point
    // everywhere.
    constexpr std::array secondAt{10, 10, 15, 10, 10, 10, 10, 10, 10, 10};
    constexpr std::array thirdAt{22, 22, 25, 22, 22, 18, 18, 20, 20, 20};
    for (int number = 1; number <= puzzleCount; ++number) {
        const int second = secondAt.at(number - 1);
        const int third = thirdAt.at(number - 1);
        for (const auto& [points, expected] : {std::pair{0, ""},
                                               {1, "1"},
                                               {second - 1, "1"},
                                               {second, "12"},
                                               {third - 1, "12"},
                                               {third, "123"}}) {
            enterPuzzle(number);
            click(at::submit);
            // Set after the submit, which writes a score of its own, and before the trophies are
            // chosen on frame 25. In puzzle 3 a score of 14 gives "1", 15 gives "12" and 25 gives
            // "123".
            root().scores().of(number) = points;
            settle();
            EXPECT_EQ(trophies(), expected) << "puzzle " << number << ", score " << points;
            click(at::resultHome);
        }
    }
}

TEST_F(Result, TrophiesAndButtonsWaitForFrame25) {
    enterPuzzle(1);
    solve({19, 31, 37});
    click(at::submit);
    // Frame 24, one before the buttons are armed.
    tick(23);
    click(at::resultHome);
    click(at::next);
    EXPECT_EQ(puzzle().number, 1);
    EXPECT_EQ(trophies(), "");

    tick();
    EXPECT_EQ(trophies(), "1");
    EXPECT_TRUE(showsHandAt(at::resultHome) && showsHandAt(at::next));
    click(at::resultHome);
    EXPECT_EQ(shownBoard(), nullptr);
    EXPECT_EQ(root().scores(), PuzzleScores{.nilai = 1});
}

TEST_F(Result, ADoubleClickScoresOnceAndNothingUnderTheOverlayCanBeReached) {
    enterPuzzle(1);
    solve({19, 31, 37});
    click(at::submit);
    for (int frame = 1; frame <= 25; ++frame) {
        click(at::submit);
        click(at::pause);
        press(Key::backspace);
        clickCell(1);
        type("x");
        tick();
    }
    EXPECT_EQ(score(), 1);
    EXPECT_EQ(filledCells(), (Cells{19, 31, 37}));
    EXPECT_EQ(board().frame(), PuzzleBoard::resultState);
}

} // namespace
} // namespace crossword
