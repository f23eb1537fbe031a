#include "tests/support/game_test.h"
#include "tests/support/screen.h"

namespace crossword {
namespace {

using Painting = GameTest;

TEST_F(Painting, ATypedLetterChangesOnlyItsOwnSquareAndTheNext) {
    enterPuzzle(1);
    clickCell(1);
    stage().takeChangedArea();
    stage().movePointer(Point{400, 400});
    tick();
    EXPECT_TRUE(stage().takeChangedArea().isEmpty());
    type("a");
    EXPECT_EQ(stage().takeChangedArea(), (Rect{30, 30, 88, 44}));
}

TEST_F(Painting, ATransitionHidesTheSwitchFromSelectToPuzzle) {
    reachSelect();
    click(at::puzzleButton(1));
    tick(47);
    Screen withPuzzle(640, 360);
    withPuzzle.paintAll(stage());
    root().host().showNoPuzzle();
    Screen withSelect(640, 360);
    withSelect.paintAll(stage());
    EXPECT_EQ(withPuzzle.firstDifferenceFrom(withSelect), "");
}

} // namespace
} // namespace crossword
