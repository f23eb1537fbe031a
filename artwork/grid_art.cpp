#include "artwork/grid_art.h"

#include "artwork/layout.h"
#include "artwork/symbols.h"
#include "artwork/theme.h"
#include "artwork/tiles.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace crossword {
namespace {

constexpr double barWidth = 4;
constexpr TextStyle letterStyle = theme::centred(25, Weight::black, theme::black);
constexpr TextStyle numberStyle{12, Weight::black, theme::black};

// The grid lines are the dark plate showing between the squares, which stand back from a bar.
Picture squarePicture(const PuzzleDefinition& puzzle, const Cell& cell) {
    const auto inset = [&](Place before, Direction direction) {
        const Cell* first = puzzle.cellAt(before);
        return first != nullptr && puzzle.hasBarAfter(*first, direction) ? barWidth : 1.0;
    };
    const Place place = cell.place;
    const Point topLeft{inset(place + Place{0, -1}, Direction::across),
                        inset(place + Place{-1, 0}, Direction::down)};
    const Point bottomRight{inset(place, Direction::across), inset(place, Direction::down)};
    const Rect square = layout::square(place);
    return {Rect::between(square.topLeft() + topLeft, square.bottomRight() - bottomRight),
            [](Canvas& canvas, const Element& self) {
                const std::optional<Tint>& tint = self.tint();
                canvas.fillRounded(self.bounds(), 3, tint ? tint->colour : theme::paper);
            }};
}

// On the right or the bottom edge of the cell.
Picture barPicture(const Cell& cell, Direction direction) {
    const Rect square = layout::square(cell.place);
    const Rect bar =
        direction == Direction::across
            ? Rect::around({square.right(), square.centre().y}, barWidth, square.height)
            : Rect::around({square.centre().x, square.bottom()}, square.width, barWidth);
    return {bar, [bar](Canvas& canvas, const Element&) {
                canvas.fillRounded(bar, barWidth / 2, theme::trophy);
            }};
}

void drawCorner(Canvas& canvas, const PuzzleDefinition& puzzle, const Cell& cell, Point corner) {
    if (cell.printedNumber != 0) {
        canvas.drawText(std::to_string(cell.printedNumber), corner + Point{3.5, 8}, numberStyle);
    }
    const auto lone = std::ranges::find(puzzle.loneCells, cell.number, &LoneCell::cell);
    if (lone != puzzle.loneCells.end()) {
        canvas.fillPath(loneCellMark(lone - puzzle.loneCells.begin(), 5), corner + Point{7, 7},
                        theme::black);
    }
}

void drawInputBox(Canvas& canvas, const TextBox& box, PuzzleBoard& board, const Cell& cell,
                  Point corner) {
    const PuzzleDefinition& puzzle = board.definition();
    if (box.hasFocus()) {
        const bool isTinted = board.member(puzzle.family.square(cell.number)).tint().has_value();
        drawFocus(canvas, box.bounds(), board.typing().direction(),
                  isTinted ? theme::black : theme::focus);
    }
    drawCorner(canvas, puzzle, cell, corner);
    if (!box.text().empty()) {
        const char capital = static_cast<char>(std::toupper(box.text().front()));
        canvas.drawText({&capital, 1}, box.bounds().centre() + Point{0, 3}, letterStyle);
    }
}

void placeCell(PuzzleBoard& board, const Cell& cell) {
    const NamingFamily& family = board.definition().family;
    const Picture square = squarePicture(board.definition(), cell);
    board.place(board.allFrames(), family.square(cell.number), square);
    board.place(board.allFrames(), [&board, &family, &cell, corner = square.bounds.topLeft()] {
        const auto draw = [&board, &cell, corner](Canvas& canvas, const Element& self) {
            drawInputBox(canvas, static_cast<const TextBox&>(self), board, cell, corner);
        };
        return std::make_unique<TextBox>(family.inputBox(cell.number),
                                         Picture{layout::square(cell.place), draw},
                                         &board.typing());
    });
}

void placeHidden(Panel& board, const Panel::Builder& build) {
    board.place(board.allFrames(), [build] {
        auto element = build();
        element->hide();
        return element;
    });
}

} // namespace

void placeGrid(PuzzleBoard& board) {
    const PuzzleDefinition& puzzle = board.definition();
    for (const Cell& cell : puzzle.cells) {
        for (const Direction direction : directions) {
            if (puzzle.hasBarAfter(cell, direction)) {
                board.decorate(board.allFrames(), barPicture(cell, direction));
            }
        }
        placeCell(board, cell);
    }
    if (puzzle.spareNumber) {
        const std::string square = puzzle.family.square(*puzzle.spareNumber);
        const std::string box = puzzle.family.inputBox(*puzzle.spareNumber);
        placeHidden(board, [square] { return std::make_unique<Element>(square); });
        placeHidden(board, [box] { return std::make_unique<TextBox>(box); });
    }
}

} // namespace crossword
