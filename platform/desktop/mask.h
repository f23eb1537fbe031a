#pragma once

#include "platform/canvas.h"
#include "platform/desktop/handle.h"

#include <cairo.h>

#include <array>
#include <optional>

namespace crossword {

using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Handle<cairo_t, cairo_destroy>;

// A shape rasterised once, to be stamped in any colour at any whole pixel.
struct Mask {
    // `box` is in whole pixels, relative to the point at which the mask is stamped.
    explicit Mask(Rect box);

    Rect box;
    CairoSurface coverage;
};

// The quarters of a disc round its centre: top left, top right, bottom left, bottom right.
std::array<Mask, 4> cornerMasks(double radius);

// A path, filled or else stroked, scaled and standing at the pixel `origin`. Cairo smooths a path's
// edges differently where a clip cuts it, so a partial repaint of it would leave a seam.
Mask pathMask(const Path& path, Point origin, double scale, std::optional<double> strokeWidth);

} // namespace crossword
