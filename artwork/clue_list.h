#pragma once

#include "artwork/layout.h"
#include "artwork/theme.h"
#include "board/puzzle_definition.h"
#include "platform/element.h"

#include <string>
#include <vector>

namespace crossword {

struct ClueLine {
    // The printed number, or nothing where the mark of a cell in no word stands instead.
    std::string number;
    Path mark;
    std::string text;
};

// A list shows all its lines at once, each at full size, so they have to fit in these.
constexpr TextStyle clueStyle{18, Weight::regular, theme::ink};
constexpr double clueWidth = 464;
constexpr std::size_t mostClueLines = 15;

std::vector<ClueLine> clueLines(const PuzzleDefinition& puzzle, Direction direction);

// As large as the clue panel.
Picture clueList(const PuzzleDefinition& puzzle, Direction direction);

} // namespace crossword
