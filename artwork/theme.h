/*
 * Holds the colours, the corner radius and the text styles that the artwork shares, as
 * compile-time constants. The named styles are built from the colours through centred, so both
 * must stand above them.
 */
#pragma once

#include "platform/canvas.h"

namespace crossword::theme {

constexpr Colour night{0x14293d};
constexpr Colour deep{0x0d1c2b};
constexpr Colour slate{0x24425c};
constexpr Colour lightSlate{0x305776};
constexpr Colour dusk{0x1a334b};
constexpr Colour mist{0xa9bfd3};

constexpr Colour paper{0xfffaf0};
constexpr Colour sand{0xe9e2d2};
constexpr Colour darkSand{0xd9d0bb};
constexpr Colour ink{0x16202a};
constexpr Colour faintInk{0x525c68};
// Whatever stands in a cell: nothing lighter is legible on the red tint.
constexpr Colour black{0x000000};

constexpr Colour gold{0xffc145};
constexpr Colour lightGold{0xffd477};
constexpr Colour trophy{0xf0a818};
constexpr Colour darkTrophy{0xcf8a0a};
constexpr Colour focus{0x1f7ae0};

constexpr double cardRadius = 16;

// The values follow the field order of TextStyle. A style written without this function, such as
// that of a puzzle's subject, keeps the default alignment.
constexpr TextStyle centred(double size, Weight weight, Colour colour) {
    return {size, weight, colour, Align::centre};
}

constexpr TextStyle screenHeading = centred(46, Weight::black, paper);
constexpr TextStyle screenSubheading = centred(20, Weight::regular, mist);
constexpr TextStyle cardHeading = centred(36, Weight::black, ink);

} // namespace crossword::theme
