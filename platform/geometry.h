/*
 * Value types for positions, areas and poses, with the arithmetic that painting and hit testing
 * rest on. A Rect may have a width or height of zero or less, and then counts as empty; clipping
 * relies on this to report that two areas do not meet.
 */
#pragma once

#include <algorithm>

namespace crossword {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    // The corners are not put in order, so a bottomRight above or left of topLeft yields an empty
    // rectangle.
    static constexpr Rect between(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    bool operator==(const Rect&) const = default;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point bottomRight() const { return {right(), bottom()}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so of two
    // neighbours sharing an edge one alone claims a point on it.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    constexpr bool contains(Rect other) const {
        return other.x >= x && other.right() <= right() && other.y >= y &&
               other.bottom() <= bottom();
    }
    // Touching is not overlapping: {0, 0, 10, 10} and {10, 0, 5, 5} share an area of width 0.
    constexpr bool overlaps(Rect other) const { return !clippedTo(other).isEmpty(); }

    constexpr Rect movedBy(Point offset) const {
        return {x + offset.x, y + offset.y, width, height};
    }
    constexpr Rect grownBy(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    // Areas that lie apart give a negative size: {0, 0, 10, 10} clipped to {20, 0, 10, 10} has
    // width -10. Test the result with isEmpty() before using its numbers.
    constexpr Rect clippedTo(Rect other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }
    // The smallest rectangle round both, including any gap between them. An empty one is passed
    // over; otherwise joining a default Rect to {100, 100, 50, 50} would stretch it to {0, 0, 150,
    // 150}.
    constexpr Rect joinedWith(Rect other) const {
        if (isEmpty() || other.isEmpty()) {
            return isEmpty() ? other : *this;
        }
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }
};

// How a picture is shown on one frame: scaled about its centre, moved and faded.
struct Pose {
    Point offset{};
    double scale = 1;
    double opacity = 1;

    bool operator==(const Pose&) const = default;
};

} // namespace crossword
