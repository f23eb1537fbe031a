#pragma once

#include "platform/canvas.h"
#include "platform/desktop/handle.h"
#include "platform/desktop/mask.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

namespace crossword {

// One weight of the built-in typeface: lays out lines and rasterises their glyphs.
class Font {
public:
    // Lengths are in ems, so a line is laid out alike at every size.
    struct Line {
        struct Glyph {
            unsigned index;
            double x;
        };
        std::vector<Glyph> glyphs;
        double width = 0;
    };

    static constexpr double capitalHeight = 0.72;
    // A glyph can start at this many places within a pixel, which keeps small text evenly spaced.
    static constexpr int phases = 4;

    explicit Font(Weight weight);

    Line layOut(std::string_view text);
    // The glyph's shape, relative to its start on the baseline.
    const Mask& mask(unsigned glyph, double pixelSize, int phase);
    void forgetMasks() { masks_.clear(); }

private:
    Mask rasterise(unsigned glyph, double pixelSize, int phase);

    Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
    Handle<FT_FaceRec, FT_Done_Face> face_;
    Handle<hb_font_t, hb_font_destroy> shaper_;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer_;
    std::map<std::tuple<unsigned, double, int>, Mask> masks_;
};

} // namespace crossword
