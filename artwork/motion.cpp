#include "artwork/motion.h"

#include <algorithm>
#include <utility>

namespace crossword {
namespace {

double easeOut(double progress) {
    const double left = 1 - progress;
    return 1 - left * left * left;
}

} // namespace

double progress(Frames frames, double frame) {
    return std::clamp((frame - frames.first + 1) / (frames.last - frames.first + 1), 0.0, 1.0);
}

double easeInOut(double progress) { return progress * progress * (3 - 2 * progress); }

Motion fadeIn(Frames frames, Point offset) {
    return [=](int frame) {
        const double done = progress(frames, frame);
        // Solid well before it lands, so that what lies behind shows through only briefly.
        return Pose{offset * (1 - easeOut(done)), 1, easeOut(std::min(1.0, done * 1.5))};
    };
}

Motion fadeOut(Frames frames, Point offset) {
    return [=](int frame) {
        const double done = progress(frames, frame);
        return Pose{offset * (done * done), 1, 1 - easeInOut(done)};
    };
}

Motion popIn(Frames frames) {
    return [=](int frame) {
        constexpr double overshoot = 2.2;
        const double left = 1 - progress(frames, frame);
        return Pose{{}, 1 - left * left * (left + overshoot * (left - 1)), 1};
    };
}

Motion switchAt(int frame, Motion first, Motion second) {
    return [frame, first = std::move(first), second = std::move(second)](int current) {
        return current < frame ? first(current) : second(current);
    };
}

} // namespace crossword
