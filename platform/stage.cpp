/*
 * Turns ticks and the player's input into changes in the tree of panels, and gathers the areas to
 * repaint. After each such change finishEvent() frees discarded elements and works out afresh what
 * is hovered and whether the focus is covered. Hit testing and drawing share one back-to-front
 * list of visible elements, so what is seen on top is what gets the click. A root must be shown
 * before any of this, since that list starts from it.
 */
#include "platform/stage.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace crossword {
namespace {

// Hands a role that shows, such as the hover, from one element to another.
template <typename Kind>
void handOver(Kind*& holder, Kind* next) {
    if (holder == next) {
        return;
    }
    // Both are repainted, as one loses the look of the role and the other gains it.
    for (Kind* element : {holder, next}) {
        if (element != nullptr) {
            element->repaint();
        }
    }
    holder = next;
}

template <typename Kind>
void dropIfSame(Kind*& holder, const Element& element) {
    // No repaint is needed, because a leaving element has already marked its area.
    if (holder == &element) {
        holder = nullptr;
    }
}

} // namespace

void Stage::show(std::unique_ptr<Panel> root) {
    root_ = std::move(root);
    root_->enter(*this);
    finishEvent();
}

void Stage::tick() {
    // Chosen beforehand, so a panel that appears during the tick keeps its frame 1 until the next.
    std::vector<Panel*> playing;
    std::ranges::copy_if(panels_, std::back_inserter(playing), &Panel::isPlaying);
    // These pointers stay valid even if a script discards a panel, because discarded elements are
    // kept until finishEvent().
    for (Panel* panel : playing) {
        if (panel->isPlaying()) { // An earlier script may have stopped or discarded it.
            panel->playOn();
        }
    }
    finishEvent();
}

bool Stage::isMoving() const { return std::ranges::any_of(panels_, &Panel::isPlaying); }

void Stage::movePointer(std::optional<Point> position) {
    pointer_ = position;
    finishEvent();
}

void Stage::press(Point position) {
    // Set first, so that the control already counts as pressed once the hover is settled.
    pressed_ = topmostAt(position);
    movePointer(position);
    // Pressing a control that was already hovered changes no hover, so movePointer() would not
    // repaint it.
    if (hovered_ != nullptr) {
        hovered_->repaint();
    }
}

void Stage::release(Point position) {
    if (hovered_ != nullptr) {
        hovered_->repaint();
    }
    // Cleared before the click, so the handler finds nothing pressed. It is null if the pressed
    // element was discarded meanwhile.
    Element* pressed = std::exchange(pressed_, nullptr);
    // Pressing one control and letting go over another clicks neither.
    if (pressed != nullptr && pressed == topmostAt(position)) {
        pressed->click();
    }
    movePointer(position);
}

void Stage::typeText(std::string_view text) {
    if (uncoveredFocus_ != nullptr) {
        // The editor cannot be null here, since takeFocus() refuses a box without one.
        uncoveredFocus_->editor_->textTyped(text);
        finishEvent();
    }
}

void Stage::pressKey(Key key) {
    if (uncoveredFocus_ != nullptr) {
        uncoveredFocus_->editor_->keyPressed(key);
        finishEvent();
    }
}

Rect Stage::takeChangedArea() { return std::exchange(changed_, {}); }

void Stage::draw(Canvas& canvas, Rect wanted) const {
    const std::vector<Element*> visible = visibleElements();
    auto first = visible.end();
    // Walks from the front towards the back to the nearest element that covers the whole wanted
    // area, and drawing starts there. If a backdrop, an opaque panel and a button are visible and
    // the panel covers the area, the backdrop is skipped. With no such element everything is
    // considered.
    while (first != visible.begin()) {
        if ((*--first)->hides(wanted)) {
            break;
        }
    }
    std::for_each(first, visible.end(), [&](const Element* element) {
        if (element->extent().overlaps(wanted)) {
            element->draw(canvas);
        }
    });
}

void Stage::markChanged(Rect changed) {
    if (changed.overlaps(area)) {
        // One rectangle holds all changes, so two small ones far apart also repaint what lies
        // between them.
        changed_ = changed_.joinedWith(changed.clippedTo(area));
    }
}

void Stage::discard(std::unique_ptr<Element> element) {
    // Drops every pointer the stage holds to the element before it is set aside for deletion.
    element->leave();
    discarded_.push_back(std::move(element));
}

void Stage::forget(const Element& element) {
    dropIfSame(hovered_, element);
    dropIfSame(pressed_, element);
    dropIfSame(focus_, element);
    dropIfSame(uncoveredFocus_, element);
}

// Any event can change what lies under the pointer or over the focus.
void Stage::finishEvent() {
    discarded_.clear();

    // The topmost element blocks those beneath it even when it is not armed.
    Element* pointedAt = pointer_ ? topmostAt(*pointer_) : nullptr;
    showsHandCursor_ = pointedAt != nullptr && pointedAt->hasHandCursor();
    handOver(hovered_, pointedAt != nullptr && pointedAt->isArmed() ? pointedAt : nullptr);

    // The box's centre decides: covering just a corner leaves it the focus. focus_ itself is kept,
    // so typing resumes once the cover goes.
    const bool isUncovered = focus_ != nullptr && topmostAt(focus_->extent().centre()) == focus_;
    handOver(uncoveredFocus_, isUncovered ? focus_ : nullptr);
}

std::vector<Element*> Stage::visibleElements() const {
    std::vector<Element*> visible;
    root_->collectVisible(visible);
    return visible;
}

Element* Stage::topmostAt(Point point) const {
    const std::vector<Element*> visible = visibleElements();
    // Searched in reverse, because the last element in the list is the frontmost. A point outside
    // the stage hits nothing, even if an element sticks out there.
    const auto found = std::find_if(visible.rbegin(), visible.rend(), [&](const Element* element) {
        return element->extent().contains(point);
    });
    return found != visible.rend() && area.contains(point) ? *found : nullptr;
}

} // namespace crossword
