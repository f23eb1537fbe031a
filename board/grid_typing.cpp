/*
 * Turns clicks, typed text and keys into box contents and moves of the focus. The state is the
 * focused cell and the word being typed, which the two-argument focus sets together before the box
 * takes the focus; the word is null in a cell that lies in none. A click must come first, since
 * text and keys use the focused cell without checking for null.
 */
#include "board/grid_typing.h"

#include <algorithm>
#include <string>

namespace crossword {
namespace {

bool isOneLetterOrDigit(std::string_view text) {
    const auto isBetween = [&](char low, char high) { return text[0] >= low && text[0] <= high; };
    // The size is checked first, so an empty text is never indexed. A letter of more than one byte
    // is refused as well.
    return text.size() == 1 && (isBetween('A', 'Z') || isBetween('a', 'z') || isBetween('0', '9'));
}

} // namespace

std::optional<Direction> GridTyping::direction() const {
    return word_ != nullptr ? std::optional(word_->direction) : std::nullopt;
}

void GridTyping::boxClicked(TextBox& box) {
    if (!box.hasFocus()) {
        // The result of the search is used unchecked, so the box must belong to a cell of this
        // puzzle.
        focus(*std::ranges::find(definition_.cells, box.name(), [this](const Cell& cell) {
            return definition_.family.inputBox(cell.number);
        }));
        return;
    }
    // A click on the focused box turns to the crossing word. Where there is none, the word stays
    // as it is.
    const Direction other = direction() == Direction::across ? Direction::down : Direction::across;
    if (const Word* crossing = definition_.wordThrough(cell_->number, other)) {
        focus(*cell_, crossing);
    }
}

void GridTyping::textTyped(std::string_view text) {
    if (isOneLetterOrDigit(text)) {
        focusedBox().setText(std::string(text));
        stepAlongWord(1);
    }
}

void GridTyping::keyPressed(Key key) {
    switch (key) {
    case Key::backspace:
        // An empty box sends the focus back first, and the box reached is then cleared: after C, A
        // and an empty third box, one press removes the A. A full box is cleared and keeps the
        // focus.
        if (focusedBox().text().empty()) {
            stepAlongWord(-1);
        }
        return focusedBox().setText("");
    case Key::del:
        return focusedBox().setText("");
    case Key::left:
        return goToNearestCell({0, -1});
    case Key::right:
        return goToNearestCell({0, 1});
    case Key::up:
        return goToNearestCell({-1, 0});
    case Key::down:
        return goToNearestCell({1, 0});
    case Key::tab:
        return goToNeighbouringWord(1);
    case Key::shiftTab:
        return goToNeighbouringWord(-1);
    }
}

void GridTyping::focus(const Cell& cell, const Word* word) {
    cell_ = &cell;
    word_ = word;
    focusedBox().takeFocus();
}

// At a crossing, takes the word that starts there, else the across word.
void GridTyping::focus(const Cell& cell) {
    const Word* across = definition_.wordThrough(cell.number, Direction::across);
    const Word* down = definition_.wordThrough(cell.number, Direction::down);
    const auto startsHere = [&](const Word* word) {
        return word != nullptr && word->cells.front() == cell.number;
    };
    // If both words start here, across wins. If neither word exists, `down` is null and the cell
    // is focused without a word.
    const bool goesDown = across == nullptr || (startsHere(down) && !startsHere(across));
    focus(cell, goesDown ? down : across);
}

void GridTyping::stepAlongWord(int step) {
    if (word_ == nullptr) {
        return;
    }
    const std::vector<int>& cells = word_->cells;
    // The index is signed, so a step back from the first cell gives -1 and is refused; the focus
    // then stays.
    const auto index = std::ranges::find(cells, cell_->number) - cells.begin() + step;
    if (index >= 0 && index < std::ssize(cells)) {
        // Passes the word on, or a crossing could change the direction in mid-word.
        focus(definition_.cell(cells[index]), word_);
    }
}

void GridTyping::goToNearestCell(Place step) {
    // Skips squares without a cell, and leaves the focus alone if the edge comes first.
    for (Place place = cell_->place + step; place.isOnGrid(); place = place + step) {
        if (const Cell* cell = definition_.cellAt(place)) {
            focus(*cell);
            return;
        }
    }
}

// Wraps round at both ends, and leaves a cell in no word for the first or the last word.
void GridTyping::goToNeighbouringWord(int step) {
    const std::vector<const Word*> words = definition_.wordsInClueOrder();
    const Word* next = step > 0 ? words.front() : words.back();
    // A null word is not found and counts as one past the end: among 5 words, a step forward gives
    // 6 and falls back to the first, a step back gives 4, the last.
    const auto index = std::ranges::find(words, word_) - words.begin() + step;
    if (index >= 0 && index < std::ssize(words)) {
        next = words[index];
    }
    focus(definition_.cell(next->cells.front()), next);
}

TextBox& GridTyping::focusedBox() const {
    return board_.member<TextBox>(definition_.family.inputBox(cell_->number));
}

} // namespace crossword
