#pragma once

#include "platform/canvas.h"
#include "platform/desktop/font.h"
#include "platform/desktop/mask.h"
#include "platform/stage.h"
#include "platform/viewport.h"

#include <array>
#include <map>

namespace crossword {

// Somebody else's pixels, each a 32-bit 0x00RRGGBB.
struct Pixels {
    void* data;
    int width;
    int height;
    int bytesPerRow;
};

// Draws the stage at the real size of the pixels, with straight edges on whole pixels.
class CairoCanvas final : public Canvas {
public:
    // `margin` fills whatever the stage leaves over of a surface of another shape.
    explicit CairoCanvas(Colour margin) : margin_(margin) {}

    // Both return the pixels that they painted.
    Rect paintAll(const Stage& stage, const Pixels& pixels);
    Rect paintArea(const Stage& stage, const Pixels& pixels, Rect area);

    void setPose(const Pose& pose, Point centre) override;
    void fillRect(Rect rect, Colour colour) override;
    void fillRounded(Rect rect, double radius, Colour colour) override;
    void fillPath(const Path& path, Point origin, Colour colour) override;
    void strokePath(const Path& path, Point origin, double width, Colour colour) override;
    void drawText(std::string_view text, Point anchor, const TextStyle& style) override;
    double textWidth(std::string_view text, const TextStyle& style) override;

private:
    void begin(const Pixels& pixels);
    void setColour(Colour colour);
    void addBox(Rect box);
    void stamp(const Mask& mask, Point pixel);
    const std::array<Mask, 4>& corners(double radius);
    Font& font(Weight weight) { return fonts_.at(static_cast<std::size_t>(weight)); }
    Point toPixels(Point point) const { return origin_ + point * scale_; }
    Rect toWholePixels(Rect rect) const;

    Colour margin_;
    std::array<Font, 2> fonts_{Font(Weight::regular), Font(Weight::black)};
    std::map<double, std::array<Mask, 4>> corners_;

    // Of the repaint under way.
    CairoContext context_;
    Viewport viewport_{1, 1};
    Rect clip_;

    // Of the picture being drawn: the viewport and the pose together.
    Point origin_;
    double scale_ = 1;
    double opacity_ = 1;
};

} // namespace crossword
