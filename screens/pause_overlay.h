#pragma once

#include "platform/panel.h"
#include "screens/root_screen.h"

namespace crossword {

// `mc_jeda_34` (`jeda` means "pause"): offers back `bek`, replay `rep` and home `hom`.
class PauseOverlay : public Panel {
public:
    static constexpr int waitingFrame = 48;

    // `holder` is the puzzle screen in whose paused state the overlay stands.
    PauseOverlay(RootScreen& root, Panel& holder);

private:
    void waitForChoice();
    void gobek();
    void gohom();
    void gorep();

    RootScreen& root_;
    Panel& holder_;
};

} // namespace crossword
