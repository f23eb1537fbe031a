#pragma once

#include "board/grid_typing.h"
#include "board/puzzle_definition.h"
#include "platform/panel.h"
#include "screens/puzzle_scores.h"

#include <map>
#include <string>

namespace crossword {

// The playing screen of one puzzle. Its frames are the four board states.
class PuzzleBoard : public Panel {
public:
    static constexpr int entryState = 1;
    static constexpr int playState = 2;
    static constexpr int pausedState = 3;
    static constexpr int resultState = 4;

    static constexpr Colour red{0xFF0000};
    static constexpr Colour green{0x00FF00};

    PuzzleBoard(const PuzzleDefinition& definition, PuzzleScores& scores);

    const PuzzleDefinition& definition() const { return definition_; }
    // The editor of the cells' input boxes.
    GridTyping& typing() { return typing_; }
    // Whether the cell was right at the latest check pass.
    bool flag(int cell) const { return flags_.at(definition_.family.flag(cell)); }

private:
    void arriveInEntryState();
    void arriveInPlayState();
    void setUp();
    void l22();
    void klikSubmit();
    void runCheckPass();
    bool isComplete(const Word& word) const;

    const PuzzleDefinition& definition_;
    PuzzleScores& scores_;
    GridTyping typing_;
    std::map<std::string, bool> flags_;
    Tint redTint_;
    Tint greenTint_;
};

} // namespace crossword
