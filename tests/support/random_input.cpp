/*
 * Turns a stream of random numbers into clicks, drags, typed text, keys and ticks for a stage.
 * next() hands out one event at a time from a queue, and when that is empty, planSomething() rolls
 * for a new action, which may queue several events, such as a press and its release. Each plan
 * looks at the player's state at that moment, so every event should reach the stage before the
 * next one is asked for.
 */
#include "tests/support/random_input.h"

#include <array>

namespace crossword {
namespace {

using Kind = InputEvent::Kind;

constexpr std::array controls{at::exit,       at::titlePlay, at::introPlay, at::pause,
                              at::check,      at::openClues, at::acrossTab, at::downTab,
                              at::closeClues, at::back,      at::replay,    at::resultHome,
                              at::next};

// The last two are broken UTF-8: a byte that never occurs in it, and a three-byte character cut
// off after two.
constexpr std::array texts{"a", "Q",  "W", "j",  "7",    "",        " ",
                           "?", "ab", "é", "字", "\xFF", "\xE2\x82"};

constexpr std::array keys{Key::backspace, Key::del,  Key::left, Key::right,
                          Key::up,        Key::down, Key::tab,  Key::shiftTab};

} // namespace

void InputEvent::sendTo(Stage& stage) const {
    switch (kind) {
    case Kind::tick:
        return stage.tick();
    case Kind::move:
        return stage.movePointer(point);
    case Kind::leave:
        return stage.movePointer(std::nullopt);
    case Kind::press:
        return stage.press(point);
    case Kind::release:
        return stage.release(point);
    case Kind::text:
        return stage.typeText(text);
    case Kind::key:
        return stage.pressKey(key);
    }
}

InputEvent RandomInput::next() {
    // A loop, because a roll of 92 or more without a board plans nothing and has to be rolled
    // again.
    while (planned_.empty()) {
        planSomething();
    }
    InputEvent event = planned_.front();
    planned_.pop_front();
    return event;
}

void RandomInput::planSomething() {
    const PuzzleBoard* board = player_.shownBoard();
    const int roll = below(100);
    // Off the board with nothing moving, two plans in three pick a puzzle, so that the stream does
    // not linger outside the puzzles.
    if (board == nullptr && !player_.stage().isMoving() && below(3) != 0) {
        planClick(at::puzzleButton(1 + below(puzzleCount)));
    } else if (roll < 25) {
        // The queue is empty here, so this fills it with ticks: 1 to 12 while something moves,
        // else a single one.
        planned_.resize(player_.stage().isMoving() ? 1 + below(12) : 1, {Kind::tick});
    } else if (roll < 50) {
        planClick(anyControl());
    } else if (roll < 58) {
        planClick(anyPoint());
    } else if (roll < 72) { // Lone presses, releases and moves add up to drags.
        constexpr std::array kinds{Kind::press, Kind::release, Kind::move, Kind::leave};
        const Kind kind = kinds.at(below(kinds.size()));
        planned_.push_back({kind, below(2) == 0 ? anyControl() : anyPoint()});
    } else if (roll < 82) {
        planned_.push_back({.kind = Kind::text, .text = texts.at(below(texts.size()))});
    } else if (roll < 92) {
        planned_.push_back({.kind = Kind::key, .key = keys.at(below(keys.size()))});
    } else if (board != nullptr) {
        planWord(board->definition());
    }
}

void RandomInput::planClick(Point point) {
    planned_.push_back({Kind::press, point});
    planned_.push_back({Kind::release, point});
}

void RandomInput::planWord(const PuzzleDefinition& puzzle) {
    const Word& word = puzzle.words.at(below(puzzle.words.size()));
    planClick(at::centreOf(puzzle.cell(word.cells.front())));
    for (const int cell : word.cells) {
        // Only the first cell is clicked; the rest relies on the focus moving on with each
        // character.
        planned_.push_back({.kind = Kind::text, .text = {puzzle.cell(cell).expected}});
    }
}

// Also a little outside the stage.
Point RandomInput::anyPoint() { return {below(1360) - 40.0, below(800) - 40.0}; }

// Submit is the rarest, because it ends the visit.
Point RandomInput::anyControl() {
    // One draw in 40 is submit. The other 39 are shared evenly by the 13 controls, so each of
    // those comes about three times as often.
    return below(40) == 0 ? at::submit : controls.at(below(controls.size()));
}

} // namespace crossword
