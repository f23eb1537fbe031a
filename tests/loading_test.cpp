/*
 * Checks the transition that leads from the puzzle select to a puzzle. A button clears its score
 * at once, the puzzle appears on the 47th tick, and 15 more ticks bring the stage to rest. Some
 * tests start a transition directly, to reach overlaps that clicks cannot produce.
 */
#include "screens/loading_transition.h"
#include "tests/support/game_test.h"

namespace crossword {
namespace {

class Loading : public GameTest {
protected:
    Loading() { reachSelect(); }

    void restart(const char* transition) { root().member<LoadingTransition>(transition).start(); }
};

TEST_F(Loading, EachButtonClearsItsOwnScoreAndShowsItsPuzzleAfter47Ticks) {
    for (int number = 1; number <= puzzleCount; ++number) {
        SCOPED_TRACE(number);
        // Ten different scores, so that clearing the wrong one shows.
        PuzzleScores expected = root().scores() = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        expected.of(number) = 0;
        EXPECT_FALSE(showsHandAt(at::puzzleButton(number)));
        click(at::puzzleButton(number));
        EXPECT_EQ(root().scores(), expected);

        tick(46);
        EXPECT_EQ(shownBoard(), nullptr);
        tick();
        EXPECT_EQ(puzzle().number, number);
        EXPECT_EQ(board().frame(), PuzzleBoard::entryState);
        tick(15);
        EXPECT_FALSE(stage().isMoving());

        clickAndSettle(at::pause);
        click(at::pauseHome);
    }
}

TEST_F(Loading, ATransitionTakesEveryClickUntilItRests) {
    click(at::puzzleButton(3));
    while (stage().isMoving()) {
        // The last point is the centre of the square at row 0, column 0, which would take the
        // focus if the click came through.
        for (const Point point : {at::exit, at::puzzleButton(4), at::submit, Point{52, 52}}) {
            click(point);
        }
        tick();
    }
    EXPECT_FALSE(stage().hasExited());
    EXPECT_EQ(puzzle().number, 3);
    EXPECT_EQ(board().frame(), PuzzleBoard::playState);
    EXPECT_EQ(focusedCell(), 0);
}

TEST_F(Loading, StartingAgainCountsAfreshAndTheLastSwitchWins) {
    click(at::puzzleButton(1));
    tick(10);
    restart("loading1");
    tick(5);
    restart("loading2");
    // 5 + 41 = 46 ticks since loading1 began again, so the 10 ticks before that do not count. The
    // next tick shows puzzle 1, and loading2, 5 ticks behind, then replaces it with puzzle 2.
    tick(41);
    EXPECT_EQ(shownBoard(), nullptr);
    tick();
    EXPECT_EQ(puzzle().number, 1);
    settle();
    EXPECT_EQ(puzzle().number, 2);
}

TEST_F(Loading, ASwitchToThePuzzleOnViewKeepsItsScreen) {
    enterPuzzle(1);
    solve({1, 2});
    restart("loading1");
    settle();
    EXPECT_EQ(filledCells(), (Cells{1, 2}));
}

TEST_F(Loading, APuzzleCoversTheSelectWholly) {
    enterPuzzle(1);
    const auto& transition = root().member<Panel>("loading2");
    for (int x = 2; x < 1280; x += 12) {
        click({x * 1.0, at::exit.y + 20});
        click({x * 1.0, at::puzzleButton(2).y});
        ASSERT_FALSE(stage().hasExited() || transition.isPlaying()) << "at x = " << x;
    }
    EXPECT_EQ(puzzle().number, 1);
}

} // namespace
} // namespace crossword
