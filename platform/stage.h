#pragma once

#include "platform/canvas.h"
#include "platform/panel.h"
#include "platform/text_box.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace crossword {

// Holds the tree of panels, plays it, delivers the player's input to it and knows which part of
// it needs repainting. It needs no window.
class Stage {
public:
    static constexpr Rect area{0, 0, 1280, 720};

    Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    void show(std::unique_ptr<Panel> root);
    Panel& root() const { return *root_; }

    void exit() { hasExited_ = true; }
    bool hasExited() const { return hasExited_; }

    // Plays one frame of every panel that is not stopped.
    void tick();
    bool isMoving() const;

    // No position means that the pointer has left the window.
    void movePointer(std::optional<Point> position);
    void press(Point position);
    void release(Point position);
    void typeText(std::string_view text);
    void pressKey(Key key);
    bool showsHandCursor() const { return showsHandCursor_; }

    // What has changed since the last call; empty if nothing has.
    Rect takeChangedArea();
    void draw(Canvas& canvas, Rect wanted) const;

private:
    friend class Element;
    friend class Panel;
    friend class TextBox;

    void markChanged(Rect changed);
    void discard(std::unique_ptr<Element> element);
    void forget(const Element& element);
    void finishEvent();
    std::vector<Element*> visibleElements() const;
    Element* topmostAt(Point point) const;

    std::unique_ptr<Panel> root_;
    std::vector<Panel*> panels_;
    // Kept until the event ends, so that a handler or script may discard its own panel.
    std::vector<std::unique_ptr<Element>> discarded_;

    std::optional<Point> pointer_;
    Element* hovered_ = nullptr;
    Element* pressed_ = nullptr;
    TextBox* focus_ = nullptr;
    TextBox* uncoveredFocus_ = nullptr;

    Rect changed_;
    bool showsHandCursor_ = false;
    bool hasExited_ = false;
};

} // namespace crossword
