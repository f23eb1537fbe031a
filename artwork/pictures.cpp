#include "artwork/pictures.h"

#include "artwork/theme.h"

#include <utility>

namespace crossword {

Picture backdrop(Rect bounds, Colour colour) {
    return {.bounds = bounds,
            .draw = [=](Canvas& canvas, const Element&) { canvas.fillRect(bounds, colour); },
            .isOpaque = colour.opacity >= 1};
}

Picture card(Rect bounds, Colour colour) {
    return {bounds, [=](Canvas& canvas, const Element&) {
                canvas.fillRounded(bounds, theme::cardRadius, colour);
            }};
}

Picture caption(std::string text, Point centre, double width, const TextStyle& style) {
    return {Rect::around(centre, width, style.size * 1.2),
            [text = std::move(text), centre, style](Canvas& canvas, const Element&) {
                canvas.drawText(text, centre, style);
            }};
}

std::string puzzleLabel(int puzzle) { return "PUZZLE " + std::to_string(puzzle); }

} // namespace crossword
