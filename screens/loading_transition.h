#pragma once

#include "platform/panel.h"
#include "screens/puzzle_entrances.h"
#include "screens/root_screen.h"

namespace crossword {

// Covers the puzzle select, has the host show one puzzle, uncovers it and wraps round to rest.
class LoadingTransition : public Panel {
public:
    static constexpr int idleFrame = 1;
    static constexpr int startFrame = 2;
    static constexpr int switchFrame = 49;
    static constexpr int lastFrame = 63;

    LoadingTransition(RootScreen& root, const PuzzleEntrance& entrance)
        : Panel(entrance.transition, lastFrame) {
        onFrame(idleFrame, [this] { stop(); });
        onFrame(switchFrame, [&root, puzzle = entrance.puzzle] { root.host().showPuzzle(puzzle); });
    }

    void start() { playFrom(startFrame); }
};

} // namespace crossword
