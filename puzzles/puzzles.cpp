/*
 * Calls the ten source functions in order and passes each result through `define`, whose exception
 * for an ill-fitting puzzle ends the whole build.
 */
#include "puzzles/puzzles.h"

namespace crossword {

std::vector<PuzzleDefinition> defineAllPuzzles() {
    std::vector<PuzzleDefinition> puzzles;
    for (const auto source : {puzzle1, puzzle2, puzzle3, puzzle4, puzzle5, puzzle6, puzzle7,
                              puzzle8, puzzle9, puzzle10}) {
        puzzles.push_back(define(source()));
    }
    return puzzles;
}

} // namespace crossword
