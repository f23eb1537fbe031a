/*
 * Paints a stage into memory through Cairo and compares two such pictures. The canvas writes
 * through pixels_, which points into colours_, and the reading methods look at colours_ directly.
 * A full paint comes first; after that, painting the changes is enough to keep the picture up to
 * date.
 */
#pragma once

#include "artwork/theme.h"
#include "platform/desktop/cairo_canvas.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace crossword {

// Pixels in memory that are painted the way a window's are.
class Screen {
public:
    // colours_ is declared before pixels_, so its buffer exists when pixels_ takes the address. A
    // row is width * 4 bytes long.
    Screen(int width, int height)
        : colours_(static_cast<std::size_t>(width) * height), pixels_{colours_.data(), width,
                                                                      height, width * 4} {}

    void paintAll(Stage& stage) {
        // The full paint covers whatever was pending, so that is dropped here and not painted
        // again by the next paintChanges().
        stage.takeChangedArea();
        canvas_.paintAll(stage, pixels_);
    }

    void paintChanges(Stage& stage) {
        if (const Rect changed = stage.takeChangedArea(); !changed.isEmpty()) {
            canvas_.paintArea(stage, pixels_, changed);
        }
    }

    std::uint32_t colourAt(int x, int y) const {
        return colours_[static_cast<std::size_t>(y) * pixels_.width + x] & 0xFFFFFFU;
    }

    // Such as "pixel 3, 7", or nothing if the two show the same picture.
    std::string firstDifferenceFrom(const Screen& other) const {
        // The shift pushes out the top byte, which is no part of the colour: 0xFF102030 and
        // 0x00102030 look the same.
        const auto looksSame = [](std::uint32_t a, std::uint32_t b) { return (a ^ b) << 8U == 0; };
        const auto index =
            std::ranges::mismatch(colours_, other.colours_, looksSame).in1 - colours_.begin();
        if (index == std::ssize(colours_)) {
            return "";
        }
        // With a width of 100, index 703 is column 3 of row 7.
        return "pixel " + std::to_string(index % pixels_.width) + ", " +
               std::to_string(index / pixels_.width);
    }

    const Pixels& pixels() const { return pixels_; }

private:
    std::vector<std::uint32_t> colours_;
    Pixels pixels_;
    CairoCanvas canvas_{theme::deep};
};

} // namespace crossword
