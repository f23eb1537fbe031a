#pragma once

#include "platform/canvas.h"

#include <span>

namespace crossword {

// The bytes of Lato's font file for this weight, which are built into the program.
std::span<const unsigned char> fontData(Weight weight);

} // namespace crossword
