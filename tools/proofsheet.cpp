// Prints every word of every puzzle, for whoever edits one. The columns, parted by tabs, are:
// puzzle, word number, direction, printed number, cell numbers, answer, clue.

#include "puzzles/puzzles.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace crossword {
namespace {

void printLine(const PuzzleDefinition& puzzle, int wordNumber, const char* direction,
               const Word& word) {
    std::string cells;
    for (const int cell : word.cells) {
        cells += cells.empty() ? "" : ",";
        cells += std::to_string(cell);
    }
    std::cout << puzzle.number << '\t' << wordNumber << '\t' << direction << '\t'
              << word.printedNumber << '\t' << cells << '\t' << puzzle.answerOf(word) << '\t'
              << word.clue << '\n';
}

void print(const PuzzleDefinition& puzzle) {
    int wordNumber = 0;
    for (const Word& word : puzzle.words) {
        printLine(puzzle, ++wordNumber, word.direction == Direction::across ? "across" : "down",
                  word);
    }
    for (const LoneCell& lone : puzzle.loneCells) {
        printLine(puzzle, 0, "none", {.cells = {lone.cell}, .clue = lone.clue});
    }
}

} // namespace
} // namespace crossword

int main() {
    try {
        for (const auto& puzzle : crossword::defineAllPuzzles()) {
            crossword::print(puzzle);
        }
        return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "proofsheet: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
