#pragma once

#include "board/puzzle_definition.h"
#include "platform/panel.h"
#include "screens/puzzle_entrances.h"
#include "screens/root_screen.h"

#include <memory>

namespace crossword {

// Each of these makes one panel with its artwork in place. Each has a file of its own.

std::unique_ptr<Panel> makeStartPopup(RootScreen& root);
std::unique_ptr<Panel> makeIntroPanel(RootScreen& root);
std::unique_ptr<Panel> makeSelectHeading();
std::unique_ptr<Panel> makePuzzleButton(const PuzzleEntrance& entrance,
                                        const PuzzleDefinition& puzzle);
std::unique_ptr<Panel> makeLoadingTransition(RootScreen& root, const PuzzleEntrance& entrance,
                                             const PuzzleDefinition& puzzle);
std::unique_ptr<Panel> makePuzzleBoard(RootScreen& root, const PuzzleDefinition& puzzle);
std::unique_ptr<Panel> makeCluePanel(const PuzzleDefinition& puzzle);
std::unique_ptr<Panel> makePauseOverlay(RootScreen& root, Panel& holder);
std::unique_ptr<Panel> makeResultOverlay(RootScreen& root, const PuzzleDefinition& puzzle);

} // namespace crossword
