/*
 * Draws trophies and star-like marks from paths. A won trophy and an empty place share the outline
 * in drawTrophyShape, and differ in their colours and in the star on the cup. Paths are laid out
 * round the origin, with y downwards, and moved to their centre when painted.
 */
#include "artwork/symbols.h"

#include "artwork/theme.h"

#include <cmath>
#include <numbers>

namespace crossword {
namespace {

struct TrophyColours {
    Colour cup;
    Colour fittings;
};

// Handles and stem come first so that the cup covers their inner ends. At scale 1 nothing reaches
// further than 58.5 across or up and down from the centre, which keeps within half of trophySize.
void drawTrophyShape(Canvas& canvas, Point centre, double scale, TrophyColours colours) {
    const auto at = [&](double x, double y) { return Point{x, y} * scale; };
    // Here x and y are the middle of the box, not its corner.
    const auto box = [&](double x, double y, double width, double height) {
        return Rect::around(centre + at(x, y), width * scale, height * scale);
    };

    Path handles;
    for (const double side : {-1, 1}) {
        handles.moveTo(at(side * 34, -33))
            .lineTo(at(side * 53, -33))
            .curveTo(at(side * 55, -10), at(side * 44, 2), at(side * 26, 5));
    }
    canvas.strokePath(handles, centre, 7 * scale, colours.fittings);

    const Path stem = Path()
                          .moveTo(at(-6, 18))
                          .curveTo(at(-6, 36), at(-8, 42), at(-18, 47))
                          .lineTo(at(18, 47))
                          .curveTo(at(8, 42), at(6, 36), at(6, 18));
    canvas.fillPath(stem, centre, colours.fittings);

    const Path cup = Path()
                         .moveTo(at(-36, -42))
                         .curveTo(at(-37, 0), at(-26, 24), at(0, 24))
                         .curveTo(at(26, 24), at(37, 0), at(36, -42));
    canvas.fillPath(cup, centre, colours.cup);
    canvas.fillRounded(box(0, -44, 80, 9), 4 * scale, colours.cup);
    canvas.fillRounded(box(0, 52, 58, 13), 4 * scale, colours.cup);
}

} // namespace

void drawTrophy(Canvas& canvas, Point centre, double scale) {
    drawTrophyShape(canvas, centre, scale, {theme::trophy, theme::darkTrophy});
    canvas.fillPath(star(5, 14 * scale, 0.45), centre + Point{0, -20} * scale, theme::paper);
}

void drawTrophyPlace(Canvas& canvas, Point centre) {
    drawTrophyShape(canvas, centre, 1, {theme::sand, theme::sand});
}

Path star(int points, double radius, double waist) {
    Path path;
    path.moveTo({0, -radius});
    // Outer and inner corners alternate clockwise: with 5 points, corner 1 lies at 36 degrees on
    // the inner radius and corner 2 at 72 degrees on the outer one.
    for (int corner = 1; corner < 2 * points; ++corner) {
        const double angle = std::numbers::pi * corner / points;
        const double reach = corner % 2 == 0 ? radius : radius * waist;
        path.lineTo(Point{std::sin(angle), -std::cos(angle)} * reach);
    }
    return path;
}

// Index 0 gives a five-pointed star. Any other index gives two points with a wide waist, which is
// a diamond: at radius 10 it reaches 9 up and down and 7.65 to the sides.
Path loneCellMark(std::size_t index, double radius) {
    return index == 0 ? star(5, radius, 0.45) : star(2, radius * 0.9, 0.85);
}

} // namespace crossword
