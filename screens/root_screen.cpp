/*
 * Gives the title and puzzle select frames their actions. A puzzle button clears that puzzle's
 * score and starts its transition, which has the host show the puzzle later.
 */
#include "screens/root_screen.h"

#include "platform/stage.h"
#include "screens/loading_transition.h"

namespace crossword {

RootScreen::RootScreen() : Panel("root", puzzleSelectStage) {
    onFrame(titleStage, [this] { showTitle(); });
    onFrame(puzzleSelectStage, [this] { showPuzzleSelect(); });
}

void RootScreen::showTitle() {
    stop();
    member("exit_btn").arm("goexit", [this] { goexit(); });
}

void RootScreen::showPuzzleSelect() {
    // Each arrival at the puzzle select wipes the scores of all ten puzzles.
    scores_ = {};
    for (const PuzzleEntrance& entrance : puzzleEntrances) {
        // Capturing the entrance by reference is sound because the table has static storage.
        member(entrance.button).arm(entrance.handler, [this, &entrance] { gos(entrance); });
    }
}

void RootScreen::goexit() { stage()->exit(); }

// A puzzle button. The host moves later, when the transition has covered the stage.
void RootScreen::gos(const PuzzleEntrance& entrance) {
    scores_.of(entrance.puzzle) = 0;
    member<LoadingTransition>(entrance.transition).start();
}

} // namespace crossword
