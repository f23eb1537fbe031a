#pragma once

#include "artwork/theme.h"
#include "platform/element.h"

#include <string>

namespace crossword {

struct ButtonStyle {
    Colour ready;
    Colour hovered;
    Colour pressed;
    Colour label;
    // A button looks ready only once it is armed.
    Colour waiting;
    Colour waitingLabel;

    Colour faceOf(const Element& button) const;
    Colour labelOf(const Element& button) const;
};

namespace theme {

constexpr ButtonStyle goldOnDark{gold, lightGold, trophy, ink, dusk, mist};
constexpr ButtonStyle slateOnDark{slate, lightSlate, deep, paper, dusk, mist};
constexpr ButtonStyle goldOnPaper{gold, lightGold, trophy, ink, sand, faintInk};
constexpr ButtonStyle nightOnPaper{night, lightSlate, deep, paper, sand, faintInk};
constexpr ButtonStyle sandOnPaper{sand, lightGold, darkSand, ink, paper, faintInk};

} // namespace theme

void drawPill(Canvas& canvas, Rect bounds, std::string_view label, Colour face, Colour text);
// Draws the pill in the state of `button`, which may be larger than the pill.
void drawButton(Canvas& canvas, const Element& button, Rect bounds, std::string_view label,
                const ButtonStyle& style);
Picture button(Rect bounds, std::string label, const ButtonStyle& style);

} // namespace crossword
