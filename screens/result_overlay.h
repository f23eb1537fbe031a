#pragma once

#include "platform/panel.h"
#include "screens/root_screen.h"

#include <array>
#include <string>

namespace crossword {

constexpr int trophyCount = 3;

// The least score that wins trophy 1, 2 and 3.
using TrophyThresholds = std::array<int, trophyCount>;

// Grades one puzzle's score with trophies, and offers home `hom` and next `nex`.
class ResultOverlay : public Panel {
public:
    static constexpr int waitingFrame = 25;

    ResultOverlay(RootScreen& root, int puzzle);

    // Of trophy 1 to 3.
    std::string trophyName(int trophy) const;
    int threshold(int trophy) const;
    bool hasNext() const { return puzzle_ < puzzleCount; }

private:
    void awardTrophiesAndWait();
    void gohom();
    void gonex();

    RootScreen& root_;
    int puzzle_;
};

} // namespace crossword
