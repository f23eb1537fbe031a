/*
 * Turns SDL key presses into the stage's editing keys and passes typed text on, holding both back
 * while Ctrl, Alt or the GUI key is down. keyChanged needs the releases too, as the state it
 * remembers decides what textEntered lets through.
 */
#include "platform/desktop/keyboard.h"

#include <array>
#include <optional>

namespace crossword {
namespace {

struct Binding {
    Key key;
    SDL_Keycode code;
    // Counts only while Num Lock is off.
    SDL_Keycode keypadCode;
};

constexpr std::array<Binding, 7> bindings{{
    {Key::backspace, SDLK_BACKSPACE, SDLK_KP_BACKSPACE},
    {Key::del, SDLK_DELETE, SDLK_KP_PERIOD},
    {Key::left, SDLK_LEFT, SDLK_KP_4},
    {Key::right, SDLK_RIGHT, SDLK_KP_6},
    {Key::up, SDLK_UP, SDLK_KP_8},
    {Key::down, SDLK_DOWN, SDLK_KP_2},
    {Key::tab, SDLK_TAB, SDLK_KP_TAB},
}};

std::optional<Key> editingKey(const SDL_Keysym& pressed) {
    const bool isNumLocked = (pressed.mod & KMOD_NUM) != 0;
    const bool isShifted = (pressed.mod & KMOD_SHIFT) != 0;
    for (const auto& [key, code, keypadCode] : bindings) {
        // With Num Lock on, keypad 4 is no arrow and is left to arrive as text.
        if (pressed.sym == code || (pressed.sym == keypadCode && !isNumLocked)) {
            // Shift matters to Tab alone; Shift with an arrow still gives the plain arrow.
            return key == Key::tab && isShifted ? Key::shiftTab : key;
        }
    }
    return std::nullopt;
}

} // namespace

void Keyboard::keyChanged(const SDL_KeyboardEvent& event) {
    isShortcutHeld_ = (event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    const std::optional<Key> key = editingKey(event.keysym);
    // Auto-repeat also arrives as SDL_PRESSED, so a held key is sent repeatedly.
    if (key && event.state == SDL_PRESSED && !isShortcutHeld_) {
        stage_.pressKey(*key);
    }
}

void Keyboard::textEntered(const SDL_TextInputEvent& event) {
    if (!isShortcutHeld_) {
        stage_.typeText(event.text);
    }
}

} // namespace crossword
