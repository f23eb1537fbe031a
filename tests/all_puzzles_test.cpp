/*
 * Plays through all ten puzzles to check what differs between them: their scores, trophies, member
 * names, behaviour in the entry state and typing order. The tests act by clicks and keys, then
 * compare the board and the shared scores with the expected values.
 */
#include "tests/support/game_test.h"

namespace crossword {
namespace {

using AllPuzzles = GameTest;

TEST_F(AllPuzzles, NextLeadsThroughAllTenEachFeedingItsOwnScore) {
    enterPuzzle(1);
    // No puzzle has 99 words, so a leftover 99 cannot pass for a real score in the comparison at
    // the end.
    root().scores() = {0, 99, 99, 99, 99, 99, 99, 99, 99, 99};
    for (int number = 1; number <= puzzleCount; ++number) {
        SCOPED_TRACE(number);
        ASSERT_EQ(puzzle().number, number);
        EXPECT_EQ(filledCells(), Cells{});
        solve(allCellsBut());
        clickAndSettle(at::submit);
        EXPECT_EQ(cellsTinted(green), allCellsBut());
        EXPECT_EQ(trophies(), "123");

        // The first puzzle's box has no number: `skor`, then `skor2` to `skor10`.
        const auto& scoreBox =
            board().member<TextBox>(number == 1 ? "skor" : "skor" + std::to_string(number));
        EXPECT_EQ(scoreBox.text(), std::to_string(score()));
        EXPECT_FALSE(scoreBox.isShown());

        const bool hasNext = resultOverlay().findMember("nex") != nullptr;
        EXPECT_EQ(hasNext, number < puzzleCount);
        // Nine rounds leave by Next and the tenth by Home, which is why no board is shown after
        // the loop.
        click(hasNext ? at::next : at::resultHome);
        tick();
    }
    EXPECT_EQ(shownBoard(), nullptr);
    // With everything solved, each score is the puzzle's word count: 27 for puzzle 9, from 12
    // across and 15 down.
    EXPECT_EQ(root().scores(), (PuzzleScores{25, 26, 30, 24, 27, 23, 23, 26, 27, 22}));
}

TEST(EntryState, CheckAndSubmitWorkInPuzzles6To10Alone) {
    // Starts at 2 because each puzzle is entered by Next from the one before, with a new player
    // each time.
    for (int number = 2; number <= puzzleCount; ++number) {
        SCOPED_TRACE(number);
        Player player;
        player.enterPuzzle(number - 1);
        player.clickAndSettle(at::submit);
        player.click(at::next);

        player.click(at::pause);
        player.click(at::check);
        // Neither the pause click nor the check click may move the board out of its entry state.
        EXPECT_EQ(player.board().frame(), PuzzleBoard::entryState);
        // The cells are still empty, so a check that works has to tint some of them red. Only
        // puzzles 6 to 10 do.
        EXPECT_EQ(player.cellsTinted(red).empty(), number < 6);
        player.click(at::submit);
        EXPECT_EQ(player.board().frame(),
                  number < 6 ? PuzzleBoard::entryState : PuzzleBoard::resultState);
    }
}

TEST_F(AllPuzzles, EachScreenBearsTheNamesOfItsFamily) {
    struct Names {
        const char* box;
        const char* square;
        const char* check;
        const char* handler;
        const char* red;
    };
    for (int number = 1; number <= puzzleCount; ++number) {
        SCOPED_TRACE(number);
        // Three sets of names are in use: one for puzzle 1, one for 2 to 5 and one for 6 to 10.
        const Names names = number == 1 ? Names{"js1_7", "_s7", "cek_btns1", "klikBtns1", "merahs1"}
                            : number < 6
                                ? Names{"js2_7", "_s2_7", "cek_btns2", "klikBtns2", "merahs2"}
                                : Names{"js1_7", "_s7", "cek_btn", "klikBtn", "merah"};
        enterPuzzle(number);
        clickAndSettle(at::submit);
        EXPECT_NE(board().findMember(names.box), nullptr);
        EXPECT_EQ(board().member(names.check).handlerName(), names.handler);
        EXPECT_EQ(board().member(names.square).tint().value().name, names.red);
        // In these puzzles the members numbered 67 stay hidden, and the submit must leave the
        // square untinted.
        if (number >= 3 && number <= 5) {
            EXPECT_FALSE(board().member("js2_67").isShown() || board().member("_s2_67").isShown());
            EXPECT_FALSE(board().member("_s2_67").tint());
        }
        click(at::resultHome);
    }
}

TEST_F(AllPuzzles, TypingFollowsCell140AndStaysInALoneCell) {
    enterPuzzle(5);
    // Typing goes from cell 65 to 140 and then to 81, so the order does not follow the cell
    // numbers.
    clickCell(65);
    type("a");
    EXPECT_EQ(focusedCell(), 140);
    type("b");
    EXPECT_EQ(focusedCell(), 81);
    clickAndSettle(at::pause);
    click(at::pauseHome);

    enterPuzzle(7);
    clickCell(99);
    clickCell(99);
    // The focus has nowhere to go in a lone cell: two letters and two erasures must leave it on 99
    // and empty.
    type("ab");
    press(Key::backspace);
    press(Key::backspace);
    EXPECT_EQ(focusedCell(), 99);
    EXPECT_EQ(filledCells(), Cells{});
    // Tab, unlike typing, does leave the lone cell.
    press(Key::tab);
    EXPECT_EQ(focusedCell(), 7);
}

} // namespace
} // namespace crossword
