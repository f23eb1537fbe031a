/*
 * Draws the stage into the caller's pixels through cairo. Each repaint goes through begin, which
 * makes a new context, and then the stage calls back into setPose and the drawing methods. Those
 * share the context, the clip and the current origin, scale and opacity, so they work only while a
 * repaint is under way. Rounded corners, outlines and glyphs are painted as coverage masks through
 * stamp; corners and glyphs keep theirs for later repaints at the same scale.
 */
#include "platform/desktop/cairo_canvas.h"

#include <algorithm>
#include <cmath>

namespace crossword {
namespace {

// Rounding to whole pixels can carry a picture this many of them past its bounds.
constexpr double spill = 2;

// Halves go up on both sides of zero, so -2.5 becomes -2, where std::round would give -3.
Point rounded(Point point) { return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)}; }

} // namespace

Rect CairoCanvas::paintAll(const Stage& stage, const Pixels& pixels) {
    const Rect surface{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    begin(pixels);
    // begin leaves the clip of the last repaint in place, and addBox drops boxes outside it.
    clip_ = surface;
    setColour(margin_);
    addBox(surface);
    // Under the even-odd rule this second box cuts a hole in the first, so only the margin round
    // the stage is filled.
    addBox(toWholePixels(Stage::area));
    cairo_set_fill_rule(context_.get(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(context_.get());

    paintArea(stage, pixels, Stage::area);
    return surface;
}

Rect CairoCanvas::paintArea(const Stage& stage, const Pixels& pixels, Rect area) {
    begin(pixels);
    // Widened because pictures in the area may have painted up to `spill` pixels past it, but kept
    // to the stage so that the margin stays untouched.
    clip_ = toWholePixels(area).grownBy(spill).clippedTo(toWholePixels(Stage::area));
    addBox(clip_);
    cairo_clip(context_.get());
    // A picture can spill into the clip from as far beyond it as the clip reaches past `area`.
    stage.draw(*this, area.grownBy((2 * spill + 1) / scale_).clippedTo(Stage::area));
    context_.reset();
    return clip_;
}

void CairoCanvas::begin(const Pixels& pixels) {
    const Viewport viewport(pixels.width, pixels.height);
    // Masks are kept by pixel size, so those of the old scale would mostly lie unused and pile up
    // while a window is resized.
    if (viewport.scale() != viewport_.scale()) {
        corners_.clear();
        std::ranges::for_each(fonts_, &Font::forgetMasks);
    }
    viewport_ = viewport;
    // Reads viewport_, so it has to follow the assignment above.
    setPose({}, {});

    const CairoSurface surface(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels.data), CAIRO_FORMAT_RGB24, pixels.width, pixels.height,
        pixels.bytesPerRow));
    // The context holds its own reference to the surface, which therefore outlives the local
    // handle.
    context_.reset(cairo_create(surface.get()));
}

// Scaling leaves the centre where it is: at scale 0.5 and centre x 100, the origin starts at stage
// x 50, and 100 * 0.5 added to it is 100 again.
void CairoCanvas::setPose(const Pose& pose, Point centre) {
    // A picture moves by whole pixels, so that its parts do not shiver against each other.
    origin_ =
        viewport_.toPixels(centre * (1 - pose.scale)) + rounded(pose.offset * viewport_.scale());
    scale_ = viewport_.scale() * pose.scale;
    opacity_ = pose.opacity;
}

void CairoCanvas::fillRect(Rect rect, Colour colour) {
    setColour(colour);
    addBox(toWholePixels(rect));
    cairo_fill(context_.get());
}

// Three boxes and four stamped corners cost a fraction of what filling the outline does.
void CairoCanvas::fillRounded(Rect rect, double radius, Colour colour) {
    const Rect box = toWholePixels(rect);
    if (!box.overlaps(clip_)) {
        return;
    }
    // Whole, so that boxes and corners meet on pixel edges, and at most half the shorter side: a
    // box 9 pixels high allows 4.
    const double corner =
        std::min(std::round(radius * scale_), std::floor(std::min(box.width, box.height) / 2));
    const Rect inner = box.grownBy(-corner);
    setColour(colour);
    addBox({inner.x, box.y, inner.width, corner});
    addBox({box.x, inner.y, box.width, inner.height});
    addBox({inner.x, inner.bottom(), inner.width, corner});
    cairo_fill(context_.get());

    // Each mask is placed relative to the centre of its arc, which is the matching corner of
    // `inner`.
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = corners(corner);
    stamp(topLeft, inner.topLeft());
    stamp(topRight, {inner.right(), inner.y});
    stamp(bottomLeft, {inner.x, inner.bottom()});
    stamp(bottomRight, inner.bottomRight());
}

void CairoCanvas::fillPath(const Path& path, Point origin, Colour colour) {
    setColour(colour);
    // The mask's box already includes the origin, so the stamp adds no shift. Path masks are made
    // anew on each call.
    stamp(pathMask(path, toPixels(origin), scale_, std::nullopt), {});
}

void CairoCanvas::strokePath(const Path& path, Point origin, double width, Colour colour) {
    setColour(colour);
    stamp(pathMask(path, toPixels(origin), scale_, width), {});
}

void CairoCanvas::drawText(std::string_view text, Point anchor, const TextStyle& style) {
    const double size = style.size * scale_;
    const Point pixel = toPixels(anchor);
    // Only the height is tested, as the width is unknown until the line is laid out. One type size
    // either way leaves room for the letters.
    if (text.empty() || pixel.y + size < clip_.y || pixel.y - size > clip_.bottom()) {
        return;
    }
    Font& face = font(style.weight);
    const Font::Line line = face.layOut(text);
    const double shareBeforeAnchor = style.align == Align::left     ? 0
                                     : style.align == Align::centre ? 0.5
                                                                    : 1;
    // Line widths are in ems: 3 ems at 20 pixels are 60, so centred text starts 30 before the
    // anchor.
    const double start = pixel.x - line.width * size * shareBeforeAnchor;
    // The anchor is at half the capitals' height, so at size 20 the baseline lies 7.2 pixels
    // lower, then goes to a whole pixel.
    const double baseline = std::floor(pixel.y + size * Font::capitalHeight / 2 + 0.5);

    setColour(style.colour);
    for (const Font::Line::Glyph& glyph : line.glyphs) {
        // Adding half a phase makes the cut below round to the nearest quarter: 10.3 becomes
        // 10.425, which is pixel 10 and phase 1, and 10.9 becomes 11.025, which is pixel 11 and
        // phase 0.
        const double x = start + glyph.x * size + 0.5 / Font::phases;
        const int phase = static_cast<int>((x - std::floor(x)) * Font::phases);
        stamp(face.mask(glyph.index, size, phase), {std::floor(x), baseline});
    }
}

double CairoCanvas::textWidth(std::string_view text, const TextStyle& style) {
    // Stays in stage units because scale_ is left out, and needs no repaint under way.
    return font(style.weight).layOut(text).width * style.size;
}

void CairoCanvas::setColour(Colour colour) {
    const auto channel = [&](int shift) { return ((colour.rgb >> shift) & 0xFFU) / 255.0; };
    cairo_set_source_rgba(context_.get(), channel(16), channel(8), channel(0),
                          colour.opacity * opacity_);
}

void CairoCanvas::addBox(Rect box) {
    if (box.overlaps(clip_)) {
        cairo_rectangle(context_.get(), box.x, box.y, box.width, box.height);
    }
}

// Paints the current source colour through the mask, so setColour has to come first.
void CairoCanvas::stamp(const Mask& mask, Point pixel) {
    const Rect box = mask.box.movedBy(pixel);
    if (box.overlaps(clip_)) {
        cairo_mask_surface(context_.get(), mask.coverage.get(), box.x, box.y);
    }
}

// The reference stays good while other radii are added, since a std::map does not move its
// entries; begin's clearing ends it.
const std::array<Mask, 4>& CairoCanvas::corners(double radius) {
    auto found = corners_.find(radius);
    if (found == corners_.end()) {
        found = corners_.emplace(radius, cornerMasks(radius)).first;
    }
    return found->second;
}

Rect CairoCanvas::toWholePixels(Rect rect) const {
    return Rect::between(rounded(toPixels(rect.topLeft())), rounded(toPixels(rect.bottomRight())));
}

} // namespace crossword
