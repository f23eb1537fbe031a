#pragma once

#include <cstdint>

namespace crossword {

constexpr int puzzleCount = 10;

// The complete words of each puzzle's latest submit. `nilai` means "score".
struct PuzzleScores {
    std::int32_t nilai = 0;
    std::int32_t nilai2 = 0;
    std::int32_t nilai3 = 0;
    std::int32_t nilai4 = 0;
    std::int32_t nilai5 = 0;
    std::int32_t nilai6 = 0;
    std::int32_t nilai7 = 0;
    std::int32_t nilai8 = 0;
    std::int32_t nilai9 = 0;
    std::int32_t nilai10 = 0;

    bool operator==(const PuzzleScores&) const = default;

    // The score of puzzle 1 to 10.
    std::int32_t& of(int puzzle);
};

} // namespace crossword
