/*
 * Declares a seeded source of input events and the event that it yields. RandomInput reads the
 * Player to choose its plans but sends nothing itself; the caller passes each event on with
 * sendTo().
 */
#pragma once

#include "tests/support/player.h"

#include <deque>
#include <random>
#include <string>

namespace crossword {

struct InputEvent {
    enum class Kind { tick, move, leave, press, release, text, key };

    Kind kind;
    // Move, press and release use the point; text and key events use their own field.
    Point point{};
    std::string text{};
    Key key{};

    void sendTo(Stage& stage) const;
};

// An endless, seeded stream of input: mostly careless, but purposeful enough to get everywhere.
class RandomInput {
public:
    RandomInput(unsigned seed, Player& player) : random_(seed), player_(player) {}

    InputEvent next();

private:
    void planSomething();
    void planClick(Point point);
    void planWord(const PuzzleDefinition& puzzle);
    Point anyPoint();
    Point anyControl();
    // From 0 to limit - 1. The limit must not be 0.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    std::mt19937 random_;
    // Must outlive this object.
    Player& player_;
    std::deque<InputEvent> planned_;
};

} // namespace crossword
