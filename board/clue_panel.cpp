/*
 * Runs the clue panel by its frames. It rests closed at frame 1 and open at frame 20, where
 * handlers arm the buttons, and each button plays the stretch that leads to the other rest.
 */
#include "board/clue_panel.h"

namespace crossword {

CluePanel::CluePanel() : Panel("mc_s10_83", lastFrame) {
    onFrame(closedFrame, [this] { restClosed(); });
    onFrame(openingFrame, [this] { showacr1(); });
    onFrame(openFrame, [this] { restOpen(); });
    onFrame(lastFrame, [this] { finishClosing(); });
}

void CluePanel::restClosed() {
    stop();
    member("s1").arm("pops1", [this] { pops1(); });
}

void CluePanel::restOpen() {
    showacr1();
    member("dwn1").arm("showdwn1", [this] { showdwn1(); });
    member("acr1").arm("showacr1", [this] { showacr1(); });
    stop();
    member("s1ttp").arm("pops1ttp", [this] { pops1ttp(); });
}

// Frame 41 is no resting place: the panel goes straight to frame 1, with the across list chosen
// again for the next opening.
void CluePanel::finishClosing() {
    showacr1();
    stopAt(closedFrame);
}

// The open button.
void CluePanel::pops1() { playFrom(openingFrame); }

// The close button.
void CluePanel::pops1ttp() { playFrom(closingFrame); }

// The across tab.
void CluePanel::showacr1() {
    member("mendatar1").show();
    member("menurun1").hide();
}

// The down tab.
void CluePanel::showdwn1() {
    member("mendatar1").hide();
    member("menurun1").show();
}

} // namespace crossword
