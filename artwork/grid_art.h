#pragma once

#include "board/puzzle_board.h"

namespace crossword {

// Places a square and an input box for every cell, on all of the board's states.
void placeGrid(PuzzleBoard& board);

} // namespace crossword
