/*
 * Makes coverage images with one byte of opacity per pixel, to be coloured when they are stamped.
 * A mask's box says where the image lies relative to the stamping point, and contextOf shifts the
 * drawing to match, so shapes are drawn in the box's own coordinates.
 */
#include "platform/desktop/mask.h"

#include <cmath>
#include <numbers>

namespace crossword {
namespace {

// Draws in the coordinates in which the mask's box is given.
CairoContext contextOf(const Mask& mask) {
    CairoContext context(cairo_create(mask.coverage.get()));
    // A box starting at x -8 shifts everything by 8, so -8 falls on column 0.
    cairo_translate(context.get(), -mask.box.x, -mask.box.y);
    return context;
}

// A curve stays between its ends and handles, so the box round those holds the whole path.
Rect pixelBox(const Path& path, Point origin, double scale, double margin) {
    // One pixel more than the margin leaves room for soft edges: a margin of 1.5 gives a reach of
    // 3.
    const double reach = std::ceil(margin) + 1;
    Rect box;
    const auto include = [&](Point point) {
        const Point pixel = origin + point * scale;
        box = box.joinedWith(Rect{std::floor(pixel.x), std::floor(pixel.y), 0, 0}.grownBy(reach));
    };
    for (const Path::Step& step : path.steps()) {
        include(step.to);
        if (step.verb == Path::Verb::curve) {
            include(step.firstHandle);
            include(step.secondHandle);
        }
    }
    return box;
}

void addSteps(cairo_t* context, const Path& path) {
    for (const auto& [verb, to, first, second] : path.steps()) {
        if (verb == Path::Verb::move) {
            cairo_move_to(context, to.x, to.y);
        } else if (verb == Path::Verb::line) {
            cairo_line_to(context, to.x, to.y);
        } else {
            cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
        }
    }
}

} // namespace

// Cairo clears a new image surface, so a mask starts out covering nothing. The casts cut off
// fractions, so the box should have whole sides.
Mask::Mask(Rect box)
    : box(box), coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(box.width),
                                                    static_cast<int>(box.height))) {}

std::array<Mask, 4> cornerMasks(double radius) {
    const auto quarter = [radius](double x, double y) {
        Mask mask({x, y, radius, radius});
        const CairoContext context = contextOf(mask);
        // Draws the full circle round (0, 0), and the surface keeps only the quarter inside its
        // box.
        cairo_arc(context.get(), 0, 0, radius, 0, 2 * std::numbers::pi);
        cairo_fill(context.get());
        return mask;
    };
    // fillRounded unpacks these by position: top left, top right, bottom left, bottom right.
    return {quarter(-radius, -radius), quarter(0, -radius), quarter(-radius, 0), quarter(0, 0)};
}

Mask pathMask(const Path& path, Point origin, double scale, std::optional<double> strokeWidth) {
    // Half of a stroke's width lies outside the path, so the box needs that much margin in pixels;
    // a fill needs none.
    Mask mask(pixelBox(path, origin, scale, strokeWidth.value_or(0) * scale / 2));
    const CairoContext owner = contextOf(mask);
    cairo_t* context = owner.get();
    // Comes before the scaling, because the origin is in pixels already and the path's points are
    // in stage units.
    cairo_translate(context, origin.x, origin.y);
    cairo_scale(context, scale, scale);
    addSteps(context, path);
    if (strokeWidth) {
        // Set under the scaling, so it is in stage units: 2 at scale 1.5 draws 3 pixels wide.
        cairo_set_line_width(context, *strokeWidth);
        // Round caps and joins reach no farther than half the width, which is the margin allowed
        // above; a mitred corner could stick out past the box and be cut off.
        cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(context);
    } else {
        cairo_fill(context);
    }
    return mask;
}

} // namespace crossword
