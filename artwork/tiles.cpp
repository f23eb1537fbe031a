/*
 * Draws the small squares of the game: letter tiles, the ring of the focus and the miniature grid.
 * Most measures are shares of the rectangle passed in, while the ring, the typing mark and the gap
 * between tiles have fixed sizes.
 */
#include "artwork/tiles.h"

#include "artwork/theme.h"

namespace crossword {
namespace {

// The four bars lie inside `outside`, so a ring takes its width from the square and covers nothing
// beyond it.
void drawRing(Canvas& canvas, Rect outside, double width, Colour colour) {
    for (const Rect side : {Rect{outside.x, outside.y, outside.width, width},
                            Rect{outside.x, outside.bottom() - width, outside.width, width},
                            Rect{outside.x, outside.y, width, outside.height},
                            Rect{outside.right() - width, outside.y, width, outside.height}}) {
        canvas.fillRounded(side, width / 2, colour);
    }
}

} // namespace

void drawLetterTile(Canvas& canvas, Rect tile, char letter, Colour face, Colour text) {
    canvas.fillRounded(tile, tile.width * 0.12, face);
    canvas.drawText({&letter, 1}, tile.centre(),
                    theme::centred(tile.width * 0.58, Weight::black, text));
}

void drawLetterTiles(Canvas& canvas, Point centre, double size, std::string_view letters,
                     Colour face) {
    const double pitch = size + 4;
    // Goes half the row to the left: three tiles of size 40 have a pitch of 44, and their centres
    // lie at -44, 0 and 44.
    Point next = centre - Point{pitch * static_cast<double>(letters.size() - 1) / 2, 0};
    for (const char letter : letters) {
        drawLetterTile(canvas, Rect::around(next, size, size), letter, face, theme::black);
        next.x += pitch;
    }
}

void drawFocus(Canvas& canvas, Rect square, std::optional<Direction> direction, Colour mark) {
    constexpr double ring = 3;
    // The blue ring must come second. It covers 0 to 3 from the edge and leaves one unit of the
    // paper ring, which lies at 1 to 4, showing on its inside.
    drawRing(canvas, square.grownBy(-1), ring, theme::paper); // Sets it off from a tint.
    drawRing(canvas, square, ring, theme::focus);
    // The tip of a mark is its origin and touches the inner edge of the blue ring. Without a
    // direction neither branch is taken.
    if (direction == Direction::across) {
        canvas.fillPath(Path().moveTo({0, 0}).lineTo({-5, -5}).lineTo({-5, 5}),
                        {square.right() - ring, square.centre().y}, mark);
    } else if (direction == Direction::down) {
        canvas.fillPath(Path().moveTo({0, 0}).lineTo({-5, -5}).lineTo({5, -5}),
                        {square.centre().x, square.bottom() - ring}, mark);
    }
}

void drawMiniature(Canvas& canvas, const PuzzleDefinition& puzzle, Rect area, Colour colour) {
    // The width sets the pitch both ways, so the area has to be square for the grid to fill it.
    const double pitch = area.width / gridSize;
    for (const Cell& cell : puzzle.cells) {
        const Rect square{area.x + cell.place.column * pitch, area.y + cell.place.row * pitch,
                          pitch * 0.9, pitch * 0.9};
        // Needs a puzzle with at least one word. Where another word crosses the first, the shared
        // cell is gold too.
        canvas.fillRect(square, puzzle.words.front().holds(cell.number) ? theme::gold : colour);
    }
}

} // namespace crossword
