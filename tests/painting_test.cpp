/*
 * Checks what the stage paints, by three means: the area it reports as changed, the texts found
 * inside a rectangle, and the colours of single pixels. Each test first plays its way to the state
 * it needs, since painting depends on focus, frame and typed text.
 */
#include "tests/support/game_test.h"
#include "tests/support/screen.h"
#include "tests/support/text_reader.h"

namespace crossword {
namespace {

using Painting = GameTest;

TEST_F(Painting, ATypedLetterChangesOnlyItsOwnSquareAndTheNext) {
    enterPuzzle(1);
    clickCell(1);
    // Empties the record of what entering the puzzle and the click changed, so that the next
    // reading covers only what follows.
    stage().takeChangedArea();
    stage().movePointer(Point{400, 400});
    tick();
    EXPECT_TRUE(stage().takeChangedArea().isEmpty());
    type("a");
    // Squares are 44 wide and the first is centred on 52, so it starts at 52 - 22 = 30. The width
    // of 88 adds the next square, which gains the focus.
    EXPECT_EQ(stage().takeChangedArea(), (Rect{30, 30, 88, 44}));
}

TEST_F(Painting, ASquareShowsItsPrintedNumberAndItsLetterAsACapital) {
    enterPuzzle(1);
    clickCell(21);
    type("qW");
    const auto square = [&](int cell) {
        return Rect::around(at::centreOf(puzzle().cell(cell)), 44, 44);
    };
    EXPECT_EQ(textsIn(stage(), square(21)), (Texts{"8", "Q"}));
    EXPECT_EQ(textsIn(stage(), square(22)), Texts{"W"});
}

TEST_F(Painting, TheGridShowsItsFocusItsBarsAndItsLoneCells) {
    enterPuzzle(7);
    clickCell(9);
    Screen screen(1280, 720);
    screen.paintAll(stage());
    const auto colourBy = [&](int cell, Point offset) {
        const Point point = at::centreOf(puzzle().cell(cell)) + offset;
        return screen.colourAt(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    EXPECT_EQ(colourBy(9, {-21, 0}), theme::focus.rgb);
    EXPECT_EQ(colourBy(9, {15, 0}), theme::focus.rgb) << "the mark for across";
    EXPECT_EQ(colourBy(9, {0, 15}), theme::paper.rgb) << "no mark for down";
    // An offset of 22 is half a square, so this point lies on the line between two rows. Cell 93
    // has a bar below it and 95 has none.
    EXPECT_EQ(colourBy(93, {0, 22}), theme::trophy.rgb) << "a bar";
    EXPECT_EQ(colourBy(95, {0, 22}), theme::deep.rgb) << "a plain grid line";
    EXPECT_EQ(colourBy(117, {-14, -14}), theme::black.rgb);
}

TEST_F(Painting, EachListShowsTheNumberClueAndLengthOfItsWords) {
    enterPuzzle(1);
    constexpr Rect firstLine{726, 160, 530, 30};
    const auto clueOf = [&](int word) { return std::string(puzzle().words.at(word - 1).clue); };
    clickAndSettle(at::openClues);
    EXPECT_EQ(textsIn(stage(), firstLine), (Texts{"1", clueOf(1) + " (13)"}));
    click(at::downTab);
    // Word 5 of the puzzle comes first here because it is the first down word, with printed number
    // 2.
    EXPECT_EQ(textsIn(stage(), firstLine), (Texts{"2", clueOf(5) + " (14)"}));
}

TEST_F(Painting, TheResultLabelsEachPlaceWithItsThreshold) {
    enterPuzzle(3);
    clickAndSettle(at::submit);
    EXPECT_EQ(textsIn(stage(), {726, 250, 530, 170}), (Texts{"1 word", "15 words", "25 words"}));
}

TEST_F(Painting, ATransitionHidesTheSwitchFromSelectToPuzzle) {
    reachSelect();
    click(at::puzzleButton(1));
    tick(47);
    Screen withPuzzle(640, 360);
    withPuzzle.paintAll(stage());
    // Swaps the puzzle for the select without a tick, so the transition stays on the same frame.
    // Equal pictures mean that it covers whatever lies beneath at the moment of the switch.
    root().host().showNoPuzzle();
    Screen withSelect(640, 360);
    withSelect.paintAll(stage());
    EXPECT_EQ(withPuzzle.firstDifferenceFrom(withSelect), "");
}

} // namespace
} // namespace crossword
