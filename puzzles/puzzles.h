/*
 * Declares one function per puzzle that returns its raw source, and the one that turns all ten
 * into checked definitions.
 */
#pragma once

#include "board/puzzle_definition.h"
#include "puzzles/puzzle_source.h"

#include <vector>

namespace crossword {

// The ten puzzles, puzzle 1 first.
std::vector<PuzzleDefinition> defineAllPuzzles();

PuzzleSource puzzle1();
PuzzleSource puzzle2();
PuzzleSource puzzle3();
PuzzleSource puzzle4();
PuzzleSource puzzle5();
PuzzleSource puzzle6();
PuzzleSource puzzle7();
PuzzleSource puzzle8();
PuzzleSource puzzle9();
PuzzleSource puzzle10();

} // namespace crossword
