#pragma once

#include "platform/element.h"

#include <string>
#include <string_view>

namespace crossword {

enum class Key { backspace, del, left, right, up, down, tab, shiftTab };

class TextBox;

// Decides what the player's clicks and keys do to a group of text boxes.
class TextEditor {
public:
    virtual ~TextEditor() = default;

    virtual void boxClicked(TextBox& box) = 0;
    // These two come only while one of the editor's boxes has the focus.
    virtual void textTyped(std::string_view text) = 0;
    virtual void keyPressed(Key key) = 0;
};

class TextBox : public Element {
public:
    // Without an editor the box only holds a text.
    explicit TextBox(std::string name, Picture picture = {}, TextEditor* editor = nullptr);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    void takeFocus();
    // False while something covers the box; the focus comes back when it is uncovered.
    bool hasFocus() const;

private:
    friend class Stage;

    void click() override;

    std::string text_;
    TextEditor* editor_;
};

} // namespace crossword
