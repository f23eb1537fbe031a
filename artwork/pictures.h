#pragma once

#include "platform/element.h"

#include <string>

namespace crossword {

// The plain pictures from which screens are put together.

Picture backdrop(Rect bounds, Colour colour);
Picture card(Rect bounds, Colour colour);
// One line of text, centred on `centre`, that is at most `width` wide.
Picture caption(std::string text, Point centre, double width, const TextStyle& style);

// "PUZZLE 3": stands above a puzzle's subject.
std::string puzzleLabel(int puzzle);

} // namespace crossword
