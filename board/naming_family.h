#pragma once

#include <string>

namespace crossword {

// The board state whose arrival hides the score box, makes the tints and arms check and submit.
enum class SetupState { entry, play };

// The names under which a puzzle screen carries its members.
struct NamingFamily {
    // These three are followed by a cell number.
    const char* inputBoxPrefix;
    const char* squarePrefix;
    const char* flagPrefix;

    const char* checkButton;
    const char* checkHandler;
    const char* redTint;
    const char* greenTint;
    SetupState setupState;

    std::string inputBox(int cell) const { return inputBoxPrefix + std::to_string(cell); }
    std::string square(int cell) const { return squarePrefix + std::to_string(cell); }
    std::string flag(int cell) const { return flagPrefix + std::to_string(cell); }
};

} // namespace crossword
