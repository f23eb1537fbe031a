/*
 * Turns a `PuzzleSource` into a checked `PuzzleDefinition`. The grid text becomes cells first,
 * then each answer is laid over them letter by letter, and lone cells get their letters. Only when
 * every cell has a letter are the first squares numbered and the cells put in their final order. A
 * contradiction on the way throws, so no half-built puzzle is returned.
 */
#include "puzzles/puzzle_source.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace crossword {
namespace {

// The condition is evaluated before the call, so a check that guards a pointer or iterator has to
// be a separate, earlier call. A failure reads like "puzzle 9: the grid has no cell 130".
void require(bool holds, const PuzzleDefinition& puzzle, std::string_view otherwise, int cell) {
    if (!holds) {
        throw std::invalid_argument("puzzle " + std::to_string(puzzle.number) + ": " +
                                    std::string(otherwise) + " cell " + std::to_string(cell));
    }
}

std::vector<Cell> readGrid(std::string_view grid) {
    std::vector<Cell> cells;
    constexpr std::string_view blanks = " \n";
    std::size_t start = grid.find_first_not_of(blanks);
    // The index counts dots too, since it alone gives a cell its row and column.
    for (int index = 0; start != std::string_view::npos; ++index) {
        const std::size_t end = grid.find_first_of(blanks, start);
        if (const std::string square(grid.substr(start, end - start)); square != ".") {
            cells.push_back({std::stoi(square), {index / gridSize, index % gridSize}});
        }
        // After the last square `end` may be npos; the search then yields npos as well and the
        // loop ends.
        start = grid.find_first_not_of(blanks, end);
    }
    return cells;
}

void expect(PuzzleDefinition& puzzle, int cellNumber, char character) {
    const auto cell = std::ranges::find(puzzle.cells, cellNumber, &Cell::number);
    require(cell != puzzle.cells.end(), puzzle, "the grid has no", cellNumber);
    // Zero means that no answer has reached the cell yet. In puzzle 9 JOKE puts K in cell 28, and
    // MASK may end there only because it brings K again.
    require(cell->expected == 0 || cell->expected == character, puzzle, "two answers disagree in",
            cellNumber);
    cell->expected = character;
}

void addWord(PuzzleDefinition& puzzle, const PuzzleSource::Entry& entry) {
    Word word{entry.direction, {}, 0, entry.clue};
    Place place = puzzle.cell(entry.firstCell).place;
    for (const char character : entry.answer) {
        const Cell* cell = puzzle.cellAt(place);
        // A null cell means that the answer has run onto a square without a cell.
        require(cell != nullptr, puzzle, "too long an answer starts in", entry.firstCell);
        expect(puzzle, cell->number, character);
        word.cells.push_back(cell->number);
        place = place + stepOf(entry.direction);
    }
    puzzle.words.push_back(word);
}

// Numbers the first squares of the words. The cells must be in reading order.
void addPrintedNumbers(PuzzleDefinition& puzzle) {
    // A set, because an across and a down word may start in the same cell and must share one
    // number.
    std::set<int> firstCells;
    for (const Word& word : puzzle.words) {
        firstCells.insert(word.cells.front());
    }
    int printed = 0;
    for (Cell& cell : puzzle.cells) {
        if (firstCells.contains(cell.number)) {
            // In puzzle 9 the words start in cells 1 to 6, then 24, so cell 24 gets the printed
            // number 7.
            cell.printedNumber = ++printed;
        }
    }
    for (Word& word : puzzle.words) {
        // Needs at least one letter in each answer, as `front` is undefined for an empty list.
        word.printedNumber = puzzle.cell(word.cells.front()).printedNumber;
    }
}

} // namespace

PuzzleDefinition define(const PuzzleSource& source) {
    PuzzleDefinition puzzle;
    puzzle.number = source.number;
    puzzle.subject = source.subject;
    puzzle.screen = source.screen;
    puzzle.scoreBox = source.scoreBox;
    puzzle.family = source.family;
    puzzle.cells = readGrid(source.grid);
    puzzle.loneCells = source.loneCells;

    for (const PuzzleSource::Entry& entry : source.words) {
        addWord(puzzle, entry);
    }
    for (const LoneCell& lone : source.loneCells) {
        expect(puzzle, lone.cell, lone.letter);
    }
    for (const Cell& cell : puzzle.cells) {
        require(cell.expected != 0, puzzle, "no answer reaches", cell.number);
    }
    // Has to come before the sort below, which may move a cell out of reading order.
    addPrintedNumbers(puzzle);

    const std::optional<PuzzleSource::StandIn>& standIn = source.standIn;
    if (standIn) {
        puzzle.spareNumber = standIn->inPlaceOf;
    }
    std::ranges::sort(puzzle.cells, {}, [&](const Cell& cell) {
        return standIn && cell.number == standIn->cell ? standIn->inPlaceOf : cell.number;
    });
    return puzzle;
}

} // namespace crossword
