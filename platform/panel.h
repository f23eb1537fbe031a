#pragma once

#include "platform/element.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

// A run of frames, both ends included.
struct Frames {
    int first;
    int last;

    static constexpr Frames only(int frame) { return {frame, frame}; }

    constexpr bool contains(int frame) const { return frame >= first && frame <= last; }
};

// The pose of a picture on each frame. A panel's pose is its own picture's, not its members'.
using Motion = std::function<Pose(int frame)>;

// An element with frames, numbered from 1. Unless it is stopped it plays one frame per tick and
// wraps from its last frame to frame 1. On every arrival at a frame its members come and go, and
// then that frame's script runs.
class Panel : public Element {
public:
    using Builder = std::function<std::unique_ptr<Element>()>;

    Panel(std::string name, int frameCount, Picture picture = {});

    // Laying out, before the panel comes into view. A later member lies above an earlier one.
    // A member is built on arrival in its frames and discarded on leaving them.
    void place(Frames frames, Builder build, Motion motion = {});
    void place(Frames frames, std::string name, Picture picture, Motion motion = {});
    void decorate(Frames frames, Picture picture, Motion motion = {});
    void label(std::string label, int frame);
    // Moves the panel's own picture through its frames once, and rests on the last.
    void enterWith(Motion motion);

    int frame() const { return frame_; }
    Frames allFrames() const { return {1, frameCount_}; }
    bool isPlaying() const { return isPlaying_; }

    void stop() { isPlaying_ = false; }
    void stopAt(int frame);
    void playFrom(int frame);
    void playFrom(const std::string& label) { playFrom(labels_.at(label)); }
    void stepBack() { stopAt(frame_ - 1); }
    void stepForward() { stopAt(frame_ + 1); }

    // The member of this name on the current frame, or null.
    Element* findMember(std::string_view name) const;
    // Throws if the current frame has no such member: the artwork and the scripts disagree.
    template <typename Kind = Element>
    Kind& member(std::string_view name) const {
        return dynamic_cast<Kind&>(requireMember(name));
    }

protected:
    void onFrame(int frame, std::function<void()> script);

private:
    friend class Stage;

    struct Placement {
        Frames frames;
        Builder build;
        Motion motion;
        std::unique_ptr<Element> member;
    };

    void enter(Stage& stage) override;
    void leave() override;
    void collectVisible(std::vector<Element*>& visible) override;

    void playOn() { arriveAt(frame_ % frameCount_ + 1); }
    void arriveAt(int frame);
    void bringUpToDate(Placement& placement);
    Element& requireMember(std::string_view name) const;

    int frameCount_;
    int frame_ = 1;
    bool isPlaying_ = true;
    Motion entrance_;
    std::vector<Placement> placements_;
    std::map<int, std::function<void()>> scripts_;
    std::map<std::string, int> labels_;
};

} // namespace crossword
