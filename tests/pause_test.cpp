/*
 * Checks the pause overlay: when its buttons answer, what each of them does to the screen, and
 * that the puzzle beneath stays out of reach. The fixture enters the puzzle, solves its first word
 * and checks it, so that each test starts with letters, tints and flags that could get lost. The
 * tests run for puzzles 1 and 6.
 */
#include "tests/support/game_test.h"

namespace crossword {
namespace {

// Played on one puzzle of each setup state.
class Pause : public GameTest, public testing::WithParamInterface<int> {
protected:
    Pause() {
        enterPuzzle(GetParam());
        const std::vector<int>& cells = puzzle().words.front().cells;
        firstWord = {cells.begin(), cells.end()};
        solve(firstWord);
        click(at::check);
    }

    // The score is 0 although a word is right, because a check awards nothing.
    void expectUntouched() {
        EXPECT_EQ(filledCells(), firstWord);
        EXPECT_EQ(cellsTinted(green), firstWord);
        EXPECT_EQ(flaggedCells(), firstWord);
        EXPECT_EQ(score(), 0);
    }

    Cells firstWord;
};

TEST_P(Pause, ItsButtonsAreArmedAtFrame48OfEveryPause) {
    for (int pauses = 0; pauses < 2; ++pauses) {
        EXPECT_TRUE(showsHandAt(at::pause));
        click(at::pause);
        // With the click on frame 1, this reaches frame 47, the last on which the buttons are
        // dead.
        tick(46);
        for (const Point button : {at::back, at::replay, at::pauseHome}) {
            click(button);
            EXPECT_FALSE(showsHandAt(button));
        }
        EXPECT_EQ(board().frame(), PuzzleBoard::pausedState);
        tick();
        EXPECT_TRUE(showsHandAt(at::replay) && showsHandAt(at::pauseHome));
        click(at::back);
        EXPECT_EQ(board().frame(), PuzzleBoard::playState);
    }
}

TEST_P(Pause, BackAndReplayKeepEverythingAndSubmitStillScoresOnce) {
    const int focused = focusedCell();
    clickAndSettle(at::pause);
    click(at::back);
    EXPECT_FALSE(stage().isMoving());
    clickAndSettle(at::pause);
    click(at::replay);
    // Replay passes through the entry state and needs one tick to play again, while back returns
    // to play at once.
    EXPECT_EQ(board().frame(), PuzzleBoard::entryState);
    tick();
    EXPECT_EQ(board().frame(), PuzzleBoard::playState);

    expectUntouched();
    EXPECT_EQ(focusedCell(), focused);
    click(at::submit);
    EXPECT_EQ(score(), 1);
}

TEST_P(Pause, HomeDiscardsTheScreen) {
    clickAndSettle(at::pause);
    click(at::pauseHome);
    EXPECT_EQ(shownBoard(), nullptr);
    type("x");
    // Enters the same puzzle again, so anything kept from the discarded screen would show up here.
    enterPuzzle(GetParam());
    EXPECT_EQ(filledCells(), Cells{});
    EXPECT_EQ(cellsTinted(red), Cells{});
    EXPECT_EQ(flaggedCells(), Cells{});
}

TEST_P(Pause, NothingUnderTheOverlayCanBeReachedOnAnyOfItsFrames) {
    click(at::pause);
    // Tries on each frame from the first to the one where the buttons come alive, as a gap of a
    // single frame would let a key or click through.
    for (int frame = 1; frame <= 48; ++frame) {
        press(Key::del);
        clickCell(20);
        type("x");
        click(at::submit);
        click(at::openClues);
        tick();
    }
    expectUntouched();
    EXPECT_EQ(board().frame(), PuzzleBoard::pausedState);
    EXPECT_EQ(board().member<Panel>("mc_s10_83").frame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Puzzle, Pause, testing::Values(1, 6), testing::PrintToStringParamName());

} // namespace
} // namespace crossword
