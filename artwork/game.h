#pragma once

#include "board/puzzle_definition.h"
#include "platform/stage.h"
#include "screens/root_screen.h"

#include <vector>

namespace crossword {

// The whole game on its stage, at its opening frame. It waits for a window or a test to play it.
class Game {
public:
    Game();

    Stage& stage() { return stage_; }
    RootScreen& root() const { return static_cast<RootScreen&>(stage_.root()); }
    const std::vector<PuzzleDefinition>& puzzles() const { return puzzles_; }

private:
    std::vector<PuzzleDefinition> puzzles_;
    Stage stage_;
};

} // namespace crossword
