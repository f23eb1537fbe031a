/*
 * Runs one puzzle's board: arriving in a frame arms its buttons, and a check pass compares the
 * text of each input box with its cell. The pass tints the squares and stores the outcome in
 * flags_, which klikSubmit then turns into points. setUp has to come before a check pass, because
 * it arms the buttons and gives the tints their colours.
 */
#include "board/puzzle_board.h"

#include "platform/text_box.h"

#include <algorithm>

namespace crossword {

PuzzleBoard::PuzzleBoard(const PuzzleDefinition& definition, PuzzleScores& scores)
    : Panel(definition.screen, resultState), definition_(definition), scores_(scores),
      typing_(definition, *this) {
    // Gives each flag an entry up front, because flag() reads with at(), which throws for a
    // missing name.
    for (const Cell& cell : definition.cells) {
        flags_[definition.family.flag(cell.number)] = false;
    }
    onFrame(entryState, [this] { arriveInEntryState(); });
    onFrame(playState, [this] { arriveInPlayState(); });
    onFrame(pausedState, [this] { stop(); });
    onFrame(resultState, [this] { stop(); });
}

void PuzzleBoard::arriveInEntryState() {
    if (definition_.family.setupState == SetupState::entry) {
        setUp();
    }
}

void PuzzleBoard::arriveInPlayState() {
    stop();
    member("bt_pjeda").markWithHandCursor().arm("l22", [this] { l22(); });
    if (definition_.family.setupState == SetupState::play) {
        setUp();
    }
}

// The family's setupState picks which of the two arrival handlers calls this.
void PuzzleBoard::setUp() {
    const NamingFamily& family = definition_.family;
    member(definition_.scoreBox).hide();
    redTint_ = {family.redTint, red};
    greenTint_ = {family.greenTint, green};
    member(family.checkButton).arm(family.checkHandler, [this] { runCheckPass(); });
    member("submit").arm("klikSubmit", [this] { klikSubmit(); });
}

// The pause button.
void PuzzleBoard::l22() { stopAt(pausedState); }

// Adds to the score, so it must run once a visit: the result overlay shuts the button off.
void PuzzleBoard::klikSubmit() {
    // Refreshes the flags, so that words are judged on the text now in the boxes and not on an
    // earlier check.
    runCheckPass();
    // A reference into scores_, so the points stay there: a score of 3 and two complete words give
    // 5.
    std::int32_t& score = scores_.of(definition_.number);
    for (const Word& word : definition_.words) {
        if (isComplete(word)) {
            ++score;
        }
    }
    member<TextBox>(definition_.scoreBox).setText(std::to_string(score));
    stopAt(resultState);
}

void PuzzleBoard::runCheckPass() {
    const NamingFamily& family = definition_.family;
    for (const Cell& cell : definition_.cells) {
        const bool isRight = cell.accepts(member<TextBox>(family.inputBox(cell.number)).text());
        member(family.square(cell.number)).setTint(isRight ? greenTint_ : redTint_);
        // If two cells map to one flag name, the later in check order decides it.
        flags_[family.flag(cell.number)] = isRight;
    }
}

bool PuzzleBoard::isComplete(const Word& word) const {
    // A word without cells would count as complete, since all_of is true of nothing.
    return std::ranges::all_of(word.cells, [this](int cell) { return flag(cell); });
}

} // namespace crossword
