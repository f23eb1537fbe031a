/*
 * Checks the data of all ten puzzles against a table counted by hand in facts, then against rules
 * that hold across puzzles. Each row of the table becomes one run of the parameterised tests,
 * which look at cell order, word runs and clue texts. The plain tests at the end cover repeated
 * answers, printed numbers and the refusal of answers that do not fit.
 */
#include "artwork/clue_list.h"
#include "platform/desktop/cairo_canvas.h"
#include "puzzles/puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace crossword {
namespace {

using Pairs = std::set<std::pair<int, int>>;

// What one puzzle must contain. A crossing is a cell in two words, a lone cell is in none, and a
// bar is a pair of neighbouring cells, the one before it first. missingNumbers are the numbers
// skipped in the cell order.
struct Facts {
    int puzzle;
    int cells;
    int acrossWords;
    int downWords;
    int crossings;
    std::set<int> missingNumbers{};
    std::set<int> loneCells{};
    Pairs bars{};
};

const std::array<Facts, 10> facts{{
    {1, 126, 13, 12, 29, {}, {}, {{61, 62}}},
    {2, 119, 11, 15, 29},
    {3, 139, 15, 15, 40, {67}},
    {4, 114, 12, 12, 26, {67}},
    {5, 122, 13, 14, 33, {49, 67}},
    {6, 122, 12, 11, 28},
    {7, 124, 12, 11, 27, {}, {99, 117}, {{93, 99}, {99, 111}}},
    {8, 130, 14, 12, 34, {}, {1}},
    {9, 120, 12, 15, 30},
    {10, 111, 12, 10, 24},
}};

class Definition : public testing::TestWithParam<Facts> {
protected:
    // Declared before puzzle because the initialiser of puzzle reads it; members are built in
    // order of declaration.
    const Facts& expected = GetParam();
    const PuzzleDefinition puzzle = defineAllPuzzles().at(expected.puzzle - 1);

    int wordsThrough(int cell, Direction direction) const {
        return static_cast<int>(std::ranges::count_if(puzzle.words, [&](const Word& word) {
            return word.direction == direction && word.holds(cell);
        }));
    }
};

TEST_P(Definition, ItsCellsAreCheckedInAscendingOrderWith140InPlaceOf67) {
    std::vector<int> order;
    // Stops by the count of cells, not by the last number. Puzzle 5 has 122 cells and skips 49 and
    // 67, so 140 follows 66 and the order runs on to 123.
    for (int number = 1; std::ssize(order) < expected.cells; ++number) {
        if (!expected.missingNumbers.contains(number)) {
            order.push_back(number);
        } else if (number == 67) {
            order.push_back(140);
        }
    }
    EXPECT_EQ(puzzle.number, expected.puzzle);
    EXPECT_TRUE(std::ranges::equal(puzzle.cells, order, {}, &Cell::number));
    for (const Cell& cell : puzzle.cells) {
        // The one cell of the ten puzzles that holds a digit instead of a capital.
        const bool isDigitCell = puzzle.number == 8 && cell.number == 85;
        EXPECT_TRUE(isDigitCell ? std::isdigit(cell.expected) : std::isupper(cell.expected))
            << "cell " << cell.number;
        EXPECT_TRUE(cell.place.isOnGrid()) << "cell " << cell.number;
    }
}

TEST_P(Definition, ItsWordsAreTheRunsOfItsGrid) {
    int crossings = 0;
    std::set<int> loneCells;
    Pairs bars;
    for (const Cell& cell : puzzle.cells) {
        int words = 0;
        for (const Direction direction : directions) {
            // Two words in the same direction would have to overlap, so a cell may be in one
            // across and one down word at most. That makes a sum of 2 below a true crossing.
            EXPECT_LE(wordsThrough(cell.number, direction), 1) << "cell " << cell.number;
            words += wordsThrough(cell.number, direction);
            if (puzzle.hasBarAfter(cell, direction)) {
                // The neighbour is dereferenced unchecked, so a bar may be reported only where a
                // cell follows in that direction.
                bars.emplace(cell.number, puzzle.cellAt(cell.place + stepOf(direction))->number);
            }
        }
        crossings += words == 2 ? 1 : 0;
        if (words == 0) {
            loneCells.insert(cell.number);
        }
    }
    EXPECT_EQ(std::ranges::count(puzzle.words, Direction::across, &Word::direction),
              expected.acrossWords);
    EXPECT_EQ(std::ranges::count(puzzle.words, Direction::down, &Word::direction),
              expected.downWords);
    EXPECT_EQ(crossings, expected.crossings);
    EXPECT_EQ(loneCells, expected.loneCells);
    EXPECT_EQ(bars, expected.bars);
}

TEST_P(Definition, ItsCluesFitThePanelAndKeepTheirAnswersSecret) {
    CairoCanvas canvas({});
    std::size_t lineCount = 0;
    for (const Direction direction : directions) {
        const std::vector<ClueLine> lines = clueLines(puzzle, direction);
        EXPECT_LE(lines.size(), mostClueLines);
        for (const ClueLine& line : lines) {
            EXPECT_LE(canvas.textWidth(line.text, clueStyle), clueWidth) << line.text;
        }
        lineCount += lines.size();
    }
    // A lone cell has a line of its own beside those of the words: puzzle 7 needs 12 + 11 + 2 = 25
    // lines over both lists.
    EXPECT_EQ(lineCount, puzzle.words.size() + expected.loneCells.size());

    for (const Word& word : puzzle.words) {
        std::string clue(word.clue);
        // Answers are in capitals, so the clue is raised to match. The parameter is unsigned
        // because toupper is undefined for negative char values.
        std::ranges::transform(clue, clue.begin(), [](unsigned char c) { return std::toupper(c); });
        EXPECT_FALSE(clue.empty());
        EXPECT_EQ(clue.find(puzzle.answerOf(word)), std::string::npos) << word.clue;
    }
}

INSTANTIATE_TEST_SUITE_P(Puzzle, Definition, testing::ValuesIn(facts),
                         [](const auto& test) { return std::to_string(test.param.puzzle); });

TEST(Definitions, NoAnswerIsUsedTwice) {
    // One set for all puzzles, so a repeat in another puzzle fails too.
    std::set<std::string> answers;
    for (const PuzzleDefinition& puzzle : defineAllPuzzles()) {
        for (const Word& word : puzzle.words) {
            EXPECT_TRUE(answers.insert(puzzle.answerOf(word)).second) << puzzle.answerOf(word);
        }
    }
}

TEST(Definitions, PrintedNumbersCountTheFirstSquaresInReadingOrder) {
    const PuzzleDefinition puzzle = define(puzzle1());
    std::vector<int> printed;
    for (const Word* word : puzzle.wordsInClueOrder()) {
        printed.push_back(word->printedNumber);
    }
    // The 25 words share 24 numbers, because 15 starts both an across and a down word.
    EXPECT_EQ(printed, (std::vector{1, 8, 9, 10, 11, 12, 13, 15, 16, 18, 19, 21, 24, // across
                                    2, 3, 4, 5,  6,  7,  14, 15, 17, 20, 22, 23}));
}

TEST(Definitions, AnswersThatDoNotFitTheGridAreRefused) {
    // The zeros have the right length of 13 but the wrong characters; the other two are too short
    // and too long.
    for (const char* answer : {"0000000000000", "A", "AAAAAAAAAAAAAA"}) {
        PuzzleSource source = puzzle1();
        source.words.front().answer = answer;
        EXPECT_THROW(define(source), std::invalid_argument) << answer;
    }
}

} // namespace
} // namespace crossword
