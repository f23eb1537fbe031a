#pragma once

#include "board/puzzle_definition.h"
#include "platform/geometry.h"

#include <array>

// Where a player finds each control. Written out here, not taken from the artwork, so that a
// control that wanders off its place fails the tests.
namespace crossword::at {

constexpr Point exit{100, 672};
constexpr Point titlePlay{640, 480};
constexpr Point introPlay{640, 600};

constexpr Point pause{1230, 56};
constexpr Point check{836, 673};
constexpr Point submit{1146, 673};

constexpr Point openClues{991, 361};
constexpr Point acrossTab{802, 129};
constexpr Point downTab{930, 129};
constexpr Point closeClues{1228, 129};

constexpr Point back{640, 320};
constexpr Point replay{640, 400};
constexpr Point pauseHome{640, 480};

constexpr std::array<Point, 3> trophies{{{851, 310}, {991, 310}, {1131, 310}}};
constexpr Point resultHome{876, 499};
constexpr Point next{1106, 499};

constexpr Point puzzleButton(int puzzle) {
    constexpr std::array<double, 5> columns{180, 410, 640, 870, 1100};
    return {columns.at((puzzle - 1) % 5), puzzle > 5 ? 500.0 : 270.0};
}

constexpr Point centreOf(const Cell& cell) {
    return {52.0 + 44 * cell.place.column, 52.0 + 44 * cell.place.row};
}

} // namespace crossword::at
