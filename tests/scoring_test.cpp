/*
 * Checks the marking of cells and the counting of words. A check tints and flags cells but awards
 * nothing, while a submit marks them anew, stores the score and opens the result. The score is the
 * number of words whose cells are all right, so one wrong cell costs as many points as words run
 * through it.
 */
#include "tests/support/game_test.h"

namespace crossword {
namespace {

using Scoring = GameTest;

TEST(CellTest, AcceptsExactlyTheExpectedCharacterInEitherCase) {
    const Cell letter{.expected = 'Q'};
    const Cell digit{.expected = '2'};
    EXPECT_TRUE(letter.accepts("Q") && letter.accepts("q") && digit.accepts("2"));
    // The last text is the byte 0x12, which becomes '2' (0x32) if case is ignored by setting bit
    // 0x20.
    for (const char* text : {"", " Q", "Q ", "QQ", "R", "1", "22", "\x12"}) {
        EXPECT_FALSE(letter.accepts(text) || digit.accepts(text)) << text;
    }
}

TEST_F(Scoring, ACheckTintsAndFlagsEveryCellUntilTheNextAndScoresNothing) {
    enterPuzzle(1);
    EXPECT_EQ(cellsTinted(red), Cells{});
    solve({19, 31, 37});
    click(at::check);
    clickCell(31);
    type("0");
    // Typing leaves the tints alone: 31 is now wrong but stays green until the next check.
    EXPECT_EQ(cellsTinted(green), (Cells{19, 31, 37}));
    EXPECT_EQ(cellsTinted(red), allCellsBut({19, 31, 37}));

    click(at::check);
    EXPECT_EQ(cellsTinted(green), (Cells{19, 37}));
    EXPECT_EQ(flaggedCells(), (Cells{19, 37}));
    EXPECT_EQ(root().scores(), PuzzleScores{});
    EXPECT_EQ(board().member<TextBox>("skor").text(), "");
    EXPECT_EQ(board().frame(), PuzzleBoard::playState);
}

TEST_F(Scoring, ASubmitChecksAfreshAndWritesTheHiddenScoreBox) {
    enterPuzzle(1);
    solve(allCellsBut());
    click(at::check);
    clickCell(85); // A crossing.
    press(Key::del);
    click(at::submit);

    EXPECT_EQ(cellsTinted(red), Cells{85});
    // Puzzle 1 has 13 + 12 = 25 words, and the empty crossing spoils two of them.
    EXPECT_EQ(root().scores(), PuzzleScores{.nilai = 23});
    EXPECT_EQ(board().member<TextBox>("skor").text(), "23");
    EXPECT_FALSE(board().member("skor").isShown());
    EXPECT_EQ(board().frame(), PuzzleBoard::resultState);
}

TEST_F(Scoring, AWordScoresOnlyWhenAllItsCellsAreRight) {
    // Whether the cells of a case are the only ones filled in or the only ones left empty.
    enum Listed { right, wrong };
    struct Case {
        const char* what;
        int puzzle;
        Listed listed;
        Cells cells;
        int score;
    };
    // Puzzle 3 has 30 words, so losing cell 140 at a crossing leaves 28; puzzle 4 has 24 and loses
    // only one. Lone cells carry no points: puzzle 7 reaches its full 23 without them.
    const std::vector<Case> cases{
        {"an empty grid", 1, right, {}, 0},
        {"one word that others cross", 1, right, {41, 42, 43, 44, 45}, 1},
        {"a cell in one word", 1, wrong, {79}, 24},
        {"the small group alone", 1, right, {61, 66, 78, 84, 85, 86}, 2},
        {"cell 140 at a crossing", 3, wrong, {140}, 28},
        {"cell 140 atop its word", 4, wrong, {140}, 23},
        {"the second group alone",
         4,
         right,
         {58, 59, 63, 64, 65, 66, 70, 71,  72,  73,  74,  82,  83,  85,  86,
          87, 88, 89, 90, 91, 98, 99, 100, 102, 103, 104, 112, 113, 114, 140},
         8},
        {"cell 140 inside its word", 5, wrong, {140}, 26},
        {"all but the lone cells", 7, wrong, {99, 117}, 23},
        {"only the lone cells", 7, right, {99, 117}, 0},
        {"all but the lone cell", 8, wrong, {1}, 26},
        {"all but the digit", 8, wrong, {85}, 25},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        enterPuzzle(test.puzzle);
        const Cells rightCells = test.listed == right ? test.cells : allCellsBut(test.cells);
        solve(rightCells);
        clickAndSettle(at::submit);
        EXPECT_EQ(score(), test.score);
        EXPECT_EQ(cellsTinted(green), rightCells);
        // Empty cells count as wrong, and lone cells are tinted like the others.
        EXPECT_EQ(cellsTinted(red), allCellsBut(rightCells));
        click(at::resultHome);
    }
}

} // namespace
} // namespace crossword
