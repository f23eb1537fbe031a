#pragma once

#include "board/puzzle_definition.h"
#include "platform/geometry.h"

// The places that more than one picture needs to know.
namespace crossword::layout {

constexpr double squareSize = 44;
constexpr double gridLength = squareSize * gridSize;
constexpr Rect grid{30, 30, gridLength, gridLength};

constexpr Rect square(Place place) {
    return {grid.x + place.column * squareSize, grid.y + place.row * squareSize, squareSize,
            squareSize};
}

// The column beside the grid, and the clue panel in it.
constexpr Rect sidebar{714, 0, 566, 720};
constexpr Rect cluePanel{726, 98, 530, 526};

} // namespace crossword::layout
