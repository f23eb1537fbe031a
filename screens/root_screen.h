#pragma once

#include "platform/panel.h"
#include "screens/puzzle_entrances.h"
#include "screens/puzzle_host.h"
#include "screens/puzzle_scores.h"

namespace crossword {

// The outermost panel, and the only holder of shared state. Its frames are the game's stages.
class RootScreen : public Panel {
public:
    static constexpr int openingStage = 1;
    static constexpr int titleStage = 2;
    static constexpr int introStage = 3;
    static constexpr int puzzleSelectStage = 4;

    RootScreen();

    PuzzleScores& scores() { return scores_; }
    PuzzleHost& host() const { return member<PuzzleHost>("soal"); }
    void moveOneStageOn() { stepForward(); }

private:
    void showTitle();
    void showPuzzleSelect();
    void goexit();
    void gos(const PuzzleEntrance& entrance);

    PuzzleScores scores_;
};

} // namespace crossword
