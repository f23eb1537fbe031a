/*
 * Makes the heading and the puzzle buttons of the selection screen. makePuzzleButton derives a
 * tile's place and the timing of its entrance from the puzzle's number. Its picture calls
 * drawPuzzleButton, which sets a miniature of the grid above a title and picks its colours from
 * the button's state at each drawing.
 */
#include "artwork/buttons.h"
#include "artwork/motion.h"
#include "artwork/pictures.h"
#include "artwork/screen_art.h"
#include "artwork/tiles.h"

#include <string>

namespace crossword {
namespace {

// Two rows of five.
constexpr Point firstTile{180, 270};
constexpr double tilePitch = 230;
constexpr double tileSize = 214;
constexpr int entranceLength = 20;

// The number on a gold tile, and the subject after it.
void drawTitle(Canvas& canvas, const PuzzleDefinition& puzzle, Point centre) {
    constexpr TextStyle subject{17, Weight::black, theme::paper};
    constexpr double badgeSize = 26;
    constexpr double gap = 9;
    // Badge and subject are centred as one piece: a subject 105 wide makes 140 in all, so the
    // badge starts 70 left of the centre and the subject 35 left of it.
    const double width = badgeSize + gap + canvas.textWidth(puzzle.subject, subject);
    const Rect badge{centre.x - width / 2, centre.y - badgeSize / 2, badgeSize, badgeSize};
    canvas.fillRounded(badge, 5, theme::gold);
    canvas.drawText(std::to_string(puzzle.number), badge.centre(),
                    theme::centred(16, Weight::black, theme::ink));
    canvas.drawText(puzzle.subject, {badge.right() + gap, centre.y}, subject);
}

void drawPuzzleButton(Canvas& canvas, const Element& button, const PuzzleDefinition& puzzle) {
    const Rect tile = button.bounds();
    canvas.fillRounded(tile, theme::cardRadius, theme::slateOnDark.faceOf(button));
    // The miniature takes 16 to 166 of the tile's height of 214, which leaves 10 above the badge.
    drawMiniature(canvas, puzzle, Rect::around({tile.centre().x, tile.y + 91}, 150, 150),
                  button.isHovered() ? theme::gold : theme::paper);
    drawTitle(canvas, puzzle, {tile.centre().x, tile.bottom() - 25});
}

} // namespace

std::unique_ptr<Panel> makeSelectHeading() {
    auto heading = std::make_unique<Panel>(
        "", entranceLength, caption("Choose a puzzle", {640, 100}, 400, theme::screenHeading));
    heading->enterWith(fadeIn(heading->allFrames(), {0, 20}));
    return heading;
}

std::unique_ptr<Panel> makePuzzleButton(const PuzzleEntrance& entrance,
                                        const PuzzleDefinition& puzzle) {
    // Numbers count from 1: puzzle 7 gets the second column of the second row, with its centre at
    // 410, 500.
    const Point centre =
        firstTile + Point{(puzzle.number - 1) % 5 * tilePitch, puzzle.number > 5 ? tilePitch : 0};
    // The picture keeps a reference to the puzzle, so the definition must outlive the panel.
    Picture picture{Rect::around(centre, tileSize, tileSize),
                    [&puzzle](Canvas& canvas, const Element& button) {
                        drawPuzzleButton(canvas, button, puzzle);
                    }};
    // Each button starts one frame after the one before it: puzzle 1 runs from frame 1 to 21,
    // puzzle 10 from 10 to 30.
    const Frames dealing{puzzle.number, puzzle.number + entranceLength};
    auto button = std::make_unique<Panel>(entrance.button, dealing.last, std::move(picture));
    button->enterWith(fadeIn(dealing, {0, 32}));
    return button;
}

} // namespace crossword
