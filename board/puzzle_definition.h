#pragma once

#include "board/naming_family.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

constexpr int gridSize = 15;

// A place on the grid, counted from 0 at the top left. Places compare in reading order.
struct Place {
    int row = 0;
    int column = 0;

    bool operator==(const Place&) const = default;
    bool operator<(const Place& other) const {
        return row != other.row ? row < other.row : column < other.column;
    }
    Place operator+(Place step) const { return {row + step.row, column + step.column}; }
    bool isOnGrid() const { return row >= 0 && row < gridSize && column >= 0 && column < gridSize; }
};

enum class Direction { across, down };

inline constexpr std::array directions{Direction::across, Direction::down};

// From one cell of a word to its next.
constexpr Place stepOf(Direction direction) {
    return direction == Direction::across ? Place{0, 1} : Place{1, 0};
}

struct Cell {
    int number = 0;
    Place place{};
    // A capital letter or a digit.
    char expected = 0;
    // The number in the corner of a word's first square; 0 on other squares.
    int printedNumber = 0;

    // The cell test: the whole text is the expected character, a letter in either case.
    bool accepts(std::string_view text) const;
};

struct Word {
    Direction direction = Direction::across;
    // Cell numbers, along the word.
    std::vector<int> cells;
    int printedNumber = 0;
    std::string_view clue;

    bool holds(int cell) const;
};

// A cell in no word. It is checked like any other and scores nothing.
struct LoneCell {
    int cell;
    char letter;
    std::string_view clue;
};

// All that sets one puzzle apart on the board. Its submit feeds the score of its own number.
struct PuzzleDefinition {
    int number = 0;
    std::string_view subject;
    std::string screen;
    std::string scoreBox;
    NamingFamily family{};
    // In check order.
    std::vector<Cell> cells;
    // In award order.
    std::vector<Word> words;
    std::vector<LoneCell> loneCells;
    // A number that is no cell, under which the screen still carries a box and a square.
    std::optional<int> spareNumber;

    const Cell& cell(int cellNumber) const;
    // The characters that its cells expect.
    std::string answerOf(const Word& word) const;
    // These two return null where there is none.
    const Cell* cellAt(Place place) const;
    const Word* wordThrough(int cellNumber, Direction direction) const;
    // The across words and then the down words, each in printed order.
    std::vector<const Word*> wordsInClueOrder() const;
    // Whether the next square that way holds a cell with which this one shares no word.
    bool hasBarAfter(const Cell& cell, Direction direction) const;
};

} // namespace crossword
