#pragma once

#include "platform/panel.h"
#include "screens/puzzle_scores.h"

namespace crossword {

// `soal` ("the puzzle"): shows one puzzle screen, or none. It moves only when it is told to.
class PuzzleHost : public Panel {
public:
    static constexpr int noPuzzleState = 1;
    static constexpr int stateOf(int puzzle) { return puzzle + 1; }

    PuzzleHost() : Panel("soal", stateOf(puzzleCount)) { stop(); }

    // Both discard the screen of any other puzzle, with all that was typed into it.
    void showPuzzle(int puzzle) { stopAt(stateOf(puzzle)); }
    void showNoPuzzle() { stopAt(noPuzzleState); }
};

} // namespace crossword
