#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace crossword {

struct Colour {
    std::uint32_t rgb = 0;
    double opacity = 1;

    constexpr Colour faded(double factor) const { return {rgb, opacity * factor}; }
};

enum class Weight { regular, black };
enum class Align { left, centre, right };

struct TextStyle {
    double size = 0;
    Weight weight = Weight::regular;
    Colour colour{};
    Align align = Align::left;
};

// Outlines made of straight lines and Bézier curves.
class Path {
public:
    enum class Verb { move, line, curve };
    struct Step {
        Verb verb;
        Point to;
        Point firstHandle{};
        Point secondHandle{};
    };

    Path& moveTo(Point to) { return add({Verb::move, to}); }
    Path& lineTo(Point to) { return add({Verb::line, to}); }
    Path& curveTo(Point firstHandle, Point secondHandle, Point to) {
        return add({Verb::curve, to, firstHandle, secondHandle});
    }

    const std::vector<Step>& steps() const { return steps_; }

private:
    Path& add(const Step& step) {
        steps_.push_back(step);
        return *this;
    }

    std::vector<Step> steps_;
};

// What pictures are drawn with. All lengths are in stage units.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Applies to everything drawn until the next call.
    virtual void setPose(const Pose& pose, Point centre) = 0;

    virtual void fillRect(Rect rect, Colour colour) = 0;
    virtual void fillRounded(Rect rect, double radius, Colour colour) = 0;
    // A path's points are relative to `origin`.
    virtual void fillPath(const Path& path, Point origin, Colour colour) = 0;
    virtual void strokePath(const Path& path, Point origin, double width, Colour colour) = 0;
    // One line of UTF-8. `anchor` lies at half the height of its capitals.
    virtual void drawText(std::string_view text, Point anchor, const TextStyle& style) = 0;
    virtual double textWidth(std::string_view text, const TextStyle& style) = 0;
};

} // namespace crossword
