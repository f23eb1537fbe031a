/*
 * Plays a panel through its frames. Laying out merely records placements, scripts and labels;
 * nothing is built until the panel enters a stage. From then on every change of frame goes through
 * arriveAt(), which poses the panel, brings its members up to date and runs the frame's script.
 * The stage drives it by tick, through its list of panels.
 */
#include "platform/panel.h"

#include "platform/stage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace crossword {

Panel::Panel(std::string name, int frameCount, Picture picture)
    : Element(std::move(name), std::move(picture)), frameCount_(frameCount) {}

void Panel::place(Frames frames, Builder build, Motion motion) {
    placements_.push_back({frames, std::move(build), std::move(motion), nullptr});
}

void Panel::place(Frames frames, std::string name, Picture picture, Motion motion) {
    // The builder keeps its own name and picture and copies them for each member, because a member
    // is built anew whenever the panel returns to its frames.
    Builder build = [name = std::move(name), picture = std::move(picture)] {
        return std::make_unique<Element>(name, picture);
    };
    place(frames, std::move(build), std::move(motion));
}

void Panel::decorate(Frames frames, Picture picture, Motion motion) {
    place(frames, "", std::move(picture), std::move(motion));
}

void Panel::label(std::string label, int frame) { labels_[std::move(label)] = frame; }

void Panel::enterWith(Motion motion) {
    entrance_ = std::move(motion);
    // Uses up the last frame's script: a frame holds one, so a later onFrame() for that frame
    // would replace this stop.
    onFrame(frameCount_, [this] { stop(); });
}

void Panel::onFrame(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

void Panel::stopAt(int frame) {
    // Set before arriving, so that the frame's script can still overrule it.
    isPlaying_ = false;
    arriveAt(frame);
}

void Panel::playFrom(int frame) {
    isPlaying_ = true;
    arriveAt(frame);
}

// Looks at this panel's own members, not at theirs. Of two with the same name the one placed first
// is found.
Element* Panel::findMember(std::string_view name) const {
    for (const Placement& placement : placements_) {
        if (placement.member && placement.member->name() == name) {
            return placement.member.get();
        }
    }
    return nullptr;
}

Element& Panel::requireMember(std::string_view name) const {
    if (Element* found = findMember(name)) {
        return *found;
    }
    throw std::logic_error(this->name() + " has no member " + std::string(name));
}

void Panel::enter(Stage& stage) {
    // The stage must be set first, as arriveAt() does nothing without one.
    Element::enter(stage);
    stage.panels_.push_back(this);
    arriveAt(1);
}

void Panel::leave() {
    // A tick may already have picked this panel to play; being stopped makes it pass over it.
    stop();
    for (const Placement& placement : placements_) {
        if (placement.member) {
            placement.member->leave();
        }
    }
    std::erase(stage()->panels_, this);
    // Comes last because it clears the stage pointer that the line above needs.
    Element::leave();
}

void Panel::collectVisible(std::vector<Element*>& visible) {
    // Hiding a panel hides its members too, whereas fading its own picture to nothing leaves them
    // in view.
    if (!isShown()) {
        return;
    }
    Element::collectVisible(visible);
    for (const Placement& placement : placements_) {
        if (placement.member) {
            placement.member->collectVisible(visible);
        }
    }
}

void Panel::arriveAt(int frame) {
    if (stage() == nullptr) {
        return; // Discarded by the handler or script that is still running.
    }
    // Stepping back from frame 1 arrives at frame 1 again, and its script runs again.
    frame_ = std::clamp(frame, 1, frameCount_);
    if (entrance_) {
        setPose(entrance_(frame_));
    }
    for (Placement& placement : placements_) {
        bringUpToDate(placement);
    }
    // Runs after the members are in place, so the script can look them up.
    if (const auto script = scripts_.find(frame_); script != scripts_.end()) {
        script->second();
    }
}

void Panel::bringUpToDate(Placement& placement) {
    if (!placement.frames.contains(frame_)) {
        if (placement.member) {
            // The stage takes ownership, as the member's own handler may be what is running. The
            // emptied pointer has it rebuilt next time.
            stage()->discard(std::move(placement.member));
        }
        return;
    }
    // Placed on frames 3 to 5, a member is built at 3, keeps its state through 4 and 5, and is
    // discarded at 6.
    const bool isNew = !placement.member;
    if (isNew) {
        placement.member = placement.build();
    }
    if (placement.motion) {
        placement.member->setPose(placement.motion(frame_));
    }
    // Entering after the pose is set makes the first repaint mark the place where the member
    // really appears.
    if (isNew) {
        placement.member->enter(*stage());
    }
}

} // namespace crossword
