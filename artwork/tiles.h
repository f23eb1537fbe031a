#pragma once

#include "board/puzzle_definition.h"
#include "platform/canvas.h"

#include <optional>
#include <string_view>

namespace crossword {

// A square with one capital on it, as on the title and in illustrations.
void drawLetterTile(Canvas& canvas, Rect tile, char letter, Colour face, Colour text);
// Tiles side by side. A space is a blank tile.
void drawLetterTiles(Canvas& canvas, Point centre, double size, std::string_view letters,
                     Colour face);

// The ring round the focused square, with a mark for the direction of typing.
void drawFocus(Canvas& canvas, Rect square, std::optional<Direction> direction, Colour mark);

// A puzzle's empty grid in small, its first word in gold.
void drawMiniature(Canvas& canvas, const PuzzleDefinition& puzzle, Rect area, Colour colour);

} // namespace crossword
