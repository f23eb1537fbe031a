#include "screens/pause_overlay.h"

namespace crossword {

PauseOverlay::PauseOverlay(RootScreen& root, Panel& holder)
    : Panel("mc_jeda_34", waitingFrame), root_(root), holder_(holder) {
    onFrame(waitingFrame, [this] { waitForChoice(); });
}

void PauseOverlay::waitForChoice() {
    stop();
    member("bek").arm("gobek", [this] { gobek(); });
    member("hom").markWithHandCursor().arm("gohom", [this] { gohom(); });
    member("rep").markWithHandCursor().arm("gorep", [this] { gorep(); });
}

// Back: from the paused state to the play state.
void PauseOverlay::gobek() { holder_.stepBack(); }

// Home: to the puzzle select.
void PauseOverlay::gohom() { root_.host().showNoPuzzle(); }

// Replay: through the entry state into the play state. It clears nothing.
void PauseOverlay::gorep() { holder_.playFrom(1); }

} // namespace crossword
