#include "artwork/buttons.h"

#include <algorithm>
#include <utility>

namespace crossword {

Colour ButtonStyle::faceOf(const Element& button) const {
    if (!button.isArmed()) {
        return waiting;
    }
    if (button.isPressed()) {
        return pressed;
    }
    return button.isHovered() ? hovered : ready;
}

Colour ButtonStyle::labelOf(const Element& button) const {
    return button.isArmed() ? label : waitingLabel;
}

void drawPill(Canvas& canvas, Rect bounds, std::string_view label, Colour face, Colour text) {
    canvas.fillRounded(bounds, bounds.height / 2, face);
    const double size = std::max(18.0, bounds.height * 0.38);
    canvas.drawText(label, bounds.centre(), theme::centred(size, Weight::black, text));
}

void drawButton(Canvas& canvas, const Element& button, Rect bounds, std::string_view label,
                const ButtonStyle& style) {
    drawPill(canvas, bounds, label, style.faceOf(button), style.labelOf(button));
}

Picture button(Rect bounds, std::string label, const ButtonStyle& style) {
    return {bounds, [label = std::move(label), &style](Canvas& canvas, const Element& self) {
                drawButton(canvas, self, self.bounds(), label, style);
            }};
}

} // namespace crossword
