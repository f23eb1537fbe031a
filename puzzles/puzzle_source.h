#pragma once

#include "board/puzzle_definition.h"

#include <optional>
#include <string_view>
#include <vector>

namespace crossword {

// A puzzle as its setter writes it down. Whatever follows from this, `define` works out.
struct PuzzleSource {
    struct Entry {
        int firstCell;
        Direction direction;
        std::string_view answer;
        std::string_view clue;
    };

    // A cell that is checked in the turn of a number which the grid lacks.
    struct StandIn {
        int cell;
        int inPlaceOf;
    };

    int number;
    std::string_view subject;
    const char* screen;
    const char* scoreBox;
    NamingFamily family;
    // Fifteen rows of fifteen squares, each a cell number or a dot.
    std::string_view grid;
    // In award order.
    std::vector<Entry> words;
    std::vector<LoneCell> loneCells{};
    std::optional<StandIn> standIn{};
};

// Throws std::invalid_argument, naming the place, if the answers do not fit the grid.
PuzzleDefinition define(const PuzzleSource& source);

} // namespace crossword
