/*
 * Stops at the waiting frame until the play button is used, then plays the closing frames, the
 * last of which moves the root screen on.
 */
#include "screens/welcome_panel.h"

namespace crossword {

WelcomePanel::WelcomePanel(RootScreen& root, const Kind& kind)
    : Panel(kind.name, kind.lastFrame), kind_(kind) {
    onFrame(waitingFrame, [this] { waitForPlay(); });
    onFrame(kind.lastFrame, [&root] { root.moveOneStageOn(); });
}

void WelcomePanel::waitForPlay() {
    stop();
    member(kind_.playButton).markWithHandCursor().arm("l22", [this] { l22(); });
}

// The play button.
void WelcomePanel::l22() { playFrom(kind_.closingLabel); }

} // namespace crossword
