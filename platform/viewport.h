#pragma once

#include "platform/geometry.h"
#include "platform/stage.h"

#include <algorithm>
#include <cmath>

namespace crossword {

// Where the stage stands on a surface of some size: as large as fits, and centred.
class Viewport {
public:
    Viewport(int width, int height)
        : scale_(std::min(width / Stage::area.width, height / Stage::area.height)),
          origin_{std::round((width - Stage::area.width * scale_) / 2),
                  std::round((height - Stage::area.height * scale_) / 2)} {}

    // Pixels per stage unit.
    double scale() const { return scale_; }

    Point toPixels(Point point) const { return origin_ + point * scale_; }
    Point toStage(Point pixel) const { return (pixel - origin_) * (1 / scale_); }

private:
    double scale_;
    Point origin_;
};

} // namespace crossword
