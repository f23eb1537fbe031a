#include "platform/desktop/keyboard.h"

#include <optional>

namespace crossword {
namespace {

std::optional<Key> editingKey(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_BACKSPACE:
        return Key::backspace;
    case SDLK_DELETE:
        return Key::del;
    case SDLK_LEFT:
        return Key::left;
    case SDLK_RIGHT:
        return Key::right;
    case SDLK_UP:
        return Key::up;
    case SDLK_DOWN:
        return Key::down;
    case SDLK_TAB:
        return (key.mod & KMOD_SHIFT) != 0 ? Key::shiftTab : Key::tab;
    default:
        return std::nullopt;
    }
}

} // namespace

void Keyboard::keyChanged(const SDL_KeyboardEvent& event) {
    isShortcutHeld_ = (event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    const std::optional<Key> key = editingKey(event.keysym);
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
