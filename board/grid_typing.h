#pragma once

#include "board/puzzle_definition.h"
#include "platform/panel.h"
#include "platform/text_box.h"

#include <optional>
#include <string_view>

namespace crossword {

// What clicks and keys do in the input boxes of a grid: one character each, and a focus that
// follows the words.
class GridTyping : public TextEditor {
public:
    GridTyping(const PuzzleDefinition& definition, const Panel& board)
        : definition_(definition), board_(board) {}

    // The way the focus moves on typing; none in a cell that lies in no word.
    std::optional<Direction> direction() const;

    void boxClicked(TextBox& box) override;
    void textTyped(std::string_view text) override;
    void keyPressed(Key key) override;

private:
    void focus(const Cell& cell, const Word* word);
    void focus(const Cell& cell);
    void stepAlongWord(int step);
    void goToNearestCell(Place step);
    void goToNeighbouringWord(int step);
    TextBox& focusedBox() const;

    const PuzzleDefinition& definition_;
    const Panel& board_;
    const Cell* cell_ = nullptr;
    const Word* word_ = nullptr;
};

} // namespace crossword
