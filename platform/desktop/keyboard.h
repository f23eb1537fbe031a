#pragma once

#include "platform/stage.h"

#include <SDL.h>

namespace crossword {

// Passes SDL's key and text events on to the stage, leaving out shortcuts.
class Keyboard {
public:
    explicit Keyboard(Stage& stage) : stage_(stage) {}

    void keyChanged(const SDL_KeyboardEvent& event);
    void textEntered(const SDL_TextInputEvent& event);

private:
    Stage& stage_;
    // A text event names no modifiers, but it follows the key event that caused it.
    bool isShortcutHeld_ = false;
};

} // namespace crossword
