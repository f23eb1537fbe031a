#pragma once

#include "screens/puzzle_scores.h"

#include <array>

namespace crossword {

// The way from the puzzle select into one puzzle.
struct PuzzleEntrance {
    int puzzle;
    const char* button;
    const char* handler;
    const char* transition;
    // The sheet with which the transition covers the stage.
    const char* curtain;
};

constexpr std::array<PuzzleEntrance, puzzleCount> puzzleEntrances{{
    {1, "btns1", "gos1", "loading1", "mc_loading_12"},
    {2, "btns2", "gos2", "loading2", "mc_loading2_13"},
    {3, "btns3", "gos3", "loading3", "mc_loading3_14"},
    {4, "btns4", "gos4", "loading4", "mc_loading4_15"},
    {5, "btns5", "gos5", "loading5", "mc_loading5_16"},
    {6, "btns6", "gos6", "loading6", "mc_loading6_17"},
    {7, "btns7", "gos7", "loading7", "mc_loading7_18"},
    {8, "btns8", "gos8", "loading8", "mc_loading8_21"},
    {9, "btns9", "gos9", "loading9", "mc_loading9_19"},
    {10, "btns10", "gos10", "loading10", "mc_loading10_20"},
}};

} // namespace crossword
