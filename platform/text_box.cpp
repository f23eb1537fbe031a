/*
 * Holds a text and passes clicks on to an editor, which the box does not own.
 */
#include "platform/text_box.h"

#include "platform/stage.h"

#include <utility>

namespace crossword {

TextBox::TextBox(std::string name, Picture picture, TextEditor* editor)
    : Element(std::move(name), std::move(picture)), editor_(editor) {}

void TextBox::setText(std::string text) {
    text_ = std::move(text);
    repaint();
}

void TextBox::takeFocus() {
    if (stage() != nullptr && editor_ != nullptr) {
        // Merely asks for the focus; hasFocus() turns true when the stage's finishEvent() finds
        // the box uncovered.
        stage()->focus_ = this;
        repaint();
    }
}

bool TextBox::hasFocus() const { return stage() != nullptr && stage()->uncoveredFocus_ == this; }

// Replaces Element's click, so a handler armed on a text box is not run.
void TextBox::click() {
    if (editor_ != nullptr) {
        editor_->boxClicked(*this);
    }
}

} // namespace crossword
