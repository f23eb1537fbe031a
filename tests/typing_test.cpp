/*
 * Checks how clicks, typed text and editing keys change the cells and the focus in puzzle 1. The
 * fixture enters that puzzle before each test; the tests then act through the helpers of GameTest
 * and compare the cells' texts and the number of the focused cell. The numbers belong to this
 * puzzle's grid, so a change to its layout changes what is expected here.
 */
#include "tests/support/game_test.h"

namespace crossword {
namespace {

class Typing : public GameTest {
protected:
    Typing() { enterPuzzle(1); }

    // An empty cell reads as a dot, so gaps keep their place: a, B, d and an empty cell give
    // "aBd.".
    std::string textOf(std::initializer_list<int> cells) const {
        std::string text;
        for (const int cell : cells) {
            text += box(cell).text().empty() ? "." : box(cell).text();
        }
        return text;
    }
};

TEST_F(Typing, ACharacterReplacesTheTextAndMovesOnUntilTheWordEnds) {
    type("z");
    EXPECT_EQ(filledCells(), Cells{}) << "nothing has the focus yet";
    clickCell(19);
    type("aB7d");
    // The word is 19, 31, 37. The 7 fills its last cell, where the focus stays, so d replaces it.
    // Cell 38 is not in the word and remains empty.
    EXPECT_EQ(textOf({19, 31, 37, 38}), "aBd.");
    EXPECT_EQ(focusedCell(), 37);
}

TEST_F(Typing, AnythingButOneLetterOrDigitChangesNothing) {
    solve({2});
    const std::string before = textOf({1, 2, 3});
    clickCell(2);
    // The signs from @ to : are the ASCII neighbours of A, Z, a, z, 0 and 9, and would show a
    // range check that is off by one. "\xC3" is the first half of a two-byte character.
    for (const char* text :
         {"", " ", "-", "@", "[", "`", "{", "/", ":", "\n", "é", "Ж", "\xC3", "ab"}) {
        stage().typeText(text);
        EXPECT_EQ(textOf({1, 2, 3}), before) << text;
        EXPECT_EQ(focusedCell(), 2) << text;
    }
}

TEST_F(Typing, AClickChoosesTheDirectionAndASecondOneSwitchesItAtACrossing) {
    struct Case {
        const char* what;
        int cell;
        int nextAfterOneClick;
        int nextAfterTwo;
    };
    // In a cell with one word there is nothing to switch, so both columns agree. At a crossing the
    // first click prefers the word that starts there: 3 leads down to 14, and 41 across to 42. If
    // both words start there or neither does, across comes first.
    for (const Case& test : {Case{"across only", 2, 3, 3},
                             {"down only", 14, 20, 20},
                             {"down starts here", 3, 14, 4},
                             {"across starts here", 41, 42, 49},
                             {"both start here", 67, 68, 79},
                             {"neither starts here", 23, 24, 33}}) {
        clickCell(test.cell);
        type("x");
        EXPECT_EQ(focusedCell(), test.nextAfterOneClick) << test.what;
        clickCell(test.cell);
        // The click before this one only brings the focus back, since the x had moved it on. This
        // one hits the focused cell, and that switches the direction.
        clickCell(test.cell);
        type("x");
        EXPECT_EQ(focusedCell(), test.nextAfterTwo) << test.what;
    }
}

TEST_F(Typing, BackspaceClearsBackwardsAndDeleteInPlace) {
    clickCell(27);
    type("abcd");
    // Cell 30 ends the word and is still filled, so the first backspace empties it in place. The
    // second finds it empty, steps back to 29 and clears that.
    press(Key::backspace);
    EXPECT_EQ(textOf({27, 28, 29, 30}), "abc.");
    EXPECT_EQ(focusedCell(), 30);
    press(Key::backspace);
    EXPECT_EQ(textOf({27, 28, 29, 30}), "ab..");
    EXPECT_EQ(focusedCell(), 29);

    clickCell(28);
    press(Key::del);
    press(Key::del);
    EXPECT_EQ(textOf({27, 28, 29, 30}), "a...");
    // Cell 28 is empty by now, so the first backspace goes back and clears 27. The second has
    // nowhere to go and leaves the focus there.
    press(Key::backspace);
    press(Key::backspace);
    EXPECT_EQ(filledCells(), Cells{});
    EXPECT_EQ(focusedCell(), 27);
}

TEST_F(Typing, ArrowsGoToTheNearestCellAndTabsToTheNextWord) {
    struct Case {
        int from;
        Key key;
        int to;
    };
    // Where no cell lies in the arrow's direction, as left of 14 or below 126, the focus stays.
    // The tabs go round: 110 leads on to 1, and 2 leads back to 104.
    for (const Case test : {Case{14, Key::right, 15},
                            {15, Key::up, 7},
                            {4, Key::down, 40},
                            {62, Key::left, 61},
                            {14, Key::left, 14},
                            {126, Key::down, 126},
                            {2, Key::tab, 21},
                            {22, Key::shiftTab, 1},
                            {113, Key::tab, 3},
                            {110, Key::tab, 1},
                            {2, Key::shiftTab, 104}}) {
        clickCell(test.from);
        press(test.key);
        EXPECT_EQ(focusedCell(), test.to) << "from " << test.from;
    }

    clickCell(51); // In the down word before the one that starts with an across word in 67.
    for (int i = 0; i < 3; ++i) {
        press(Key::tab);
    }
    // Words start both ways in 67, so the focus alone would not tell which one the tab chose. The
    // x does, by moving down to 79 and not across to 68.
    type("x");
    EXPECT_EQ(focusedCell(), 79);
}

TEST_F(Typing, CheckAndTheCluePanelLeaveTheFocusWhereItIs) {
    clickCell(14);
    for (const Point button :
         {at::check, at::openClues, at::downTab, at::acrossTab, at::closeClues}) {
        clickAndSettle(button);
        EXPECT_EQ(focusedCell(), 14);
    }
}

} // namespace
} // namespace crossword
