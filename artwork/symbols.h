#pragma once

#include "platform/canvas.h"

namespace crossword {

// At scale 1 a trophy is this wide and this high, with its cup over `centre`.
constexpr double trophySize = 124;

void drawTrophy(Canvas& canvas, Point centre, double scale);
// The empty place of a trophy that is not won.
void drawTrophyPlace(Canvas& canvas, Point centre);

// With its first point upwards. `waist` is the inner radius as a share of the outer.
Path star(int points, double radius, double waist);

// Ties a cell in no word to its line under the across clues: each of a puzzle has its own.
Path loneCellMark(std::size_t index, double radius);

} // namespace crossword
