/*
 * Finds a puzzle's score field through a table of pointers; a number outside 1 to 10 makes `at`
 * throw std::out_of_range.
 */
#include "screens/puzzle_scores.h"

#include <array>

namespace crossword {

std::int32_t& PuzzleScores::of(int puzzle) {
    const std::array scores{&nilai,  &nilai2, &nilai3, &nilai4, &nilai5,
                            &nilai6, &nilai7, &nilai8, &nilai9, &nilai10};
    return *scores.at(puzzle - 1);
}

} // namespace crossword
