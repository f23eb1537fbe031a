/*
 * Keeps the state of one thing on the stage and reports each visible change of it as an area to
 * repaint. Reports flow only between enter(), which sets the stage, and leave(), which clears it.
 * Hover and press are not stored here but read from the stage's own pointers.
 */
#include "platform/element.h"

#include "platform/stage.h"

#include <utility>

namespace crossword {

Element::Element(std::string name, Picture picture)
    : name_(std::move(name)), picture_(std::move(picture)) {}

void Element::arm(std::string_view handlerName, std::function<void()> handler) {
    // The name stands for the handler: under the current name the old function stays, and a
    // different name replaces it.
    if (handlerName == handlerName_) {
        return;
    }
    handlerName_ = handlerName;
    handler_ = std::move(handler);
    repaint();
}

Element& Element::markWithHandCursor() {
    hasHandCursor_ = true;
    return *this;
}

void Element::setTint(const Tint& tint) {
    tint_ = tint;
    repaint();
}

bool Element::isHovered() const { return stage_ != nullptr && stage_->hovered_ == this; }

// Dragging off a pressed control ends this, and dragging back restores it, since the stage keeps
// pressed_ until the release.
bool Element::isPressed() const { return isHovered() && stage_->pressed_ == this; }

// Bounds {100, 100, 40, 20} at scale 0.5 and offset {10, 0} give {120, 105, 20, 10}.
Rect Element::extent() const {
    return Rect::around(bounds().centre() + pose_.offset, bounds().width * pose_.scale,
                        bounds().height * pose_.scale);
}

void Element::repaint() {
    if (stage_ != nullptr && picture_.draw && isVisible()) {
        stage_->markChanged(extent());
    }
}

void Element::enter(Stage& stage) {
    stage_ = &stage;
    repaint();
}

void Element::leave() {
    // Must come first, while the stage is still known, or the vacated area would keep the old
    // picture.
    repaint();
    stage_->forget(*this);
    stage_ = nullptr;
}

void Element::click() {
    // Runs a copy, because the handler may arm this very control.
    if (const auto handler = handler_) {
        handler();
    }
}

void Element::collectVisible(std::vector<Element*>& visible) {
    if (isVisible()) {
        visible.push_back(this);
    }
}

void Element::setShown(bool isShown) {
    if (isShown == isShown_) {
        return;
    }
    // Hidden elements report no change, so repaint while shown whichever way it goes.
    isShown_ = true;
    std::vector<Element*> affected;
    collectVisible(affected);
    for (Element* element : affected) {
        element->repaint();
    }
    isShown_ = isShown;
}

void Element::setPose(const Pose& pose) {
    if (pose == pose_) {
        return;
    }
    // Marks the area being left; the second call marks the one arrived at.
    repaint();
    pose_ = pose;
    repaint();
}

// A missing draw function does not matter here: an element with bounds alone can still be hit by
// the pointer.
bool Element::isVisible() const { return isShown_ && pose_.opacity > 0 && !extent().isEmpty(); }

bool Element::hides(Rect area) const {
    return picture_.isOpaque && pose_.opacity >= 1 && extent().contains(area);
}

void Element::draw(Canvas& canvas) const {
    if (picture_.draw) {
        canvas.setPose(pose_, bounds().centre());
        picture_.draw(canvas, *this);
    }
}

} // namespace crossword
