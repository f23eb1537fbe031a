/*
 * Lays out text with HarfBuzz and rasterises its glyphs with FreeType, both working from the same
 * font bytes. layOut gives glyph indices and positions in ems; the caller scales these and hands
 * each index to mask, with a pixel size and a phase, for a cached coverage image. Neither library
 * copies the font bytes, so these must outlive the Font.
 */
#include "platform/desktop/font.h"

#include "platform/desktop/font_data.h"

#include FT_OUTLINE_H

#include <array>
#include <cmath>
#include <stdexcept>

namespace crossword {
namespace {

// Outline coordinates count 64ths of a pixel.
constexpr double stepsPerPixel = 64; // FreeType's fixed point.

void require(FT_Error error) {
    if (error != 0) {
        throw std::runtime_error("cannot read the built-in font");
    }
}

// The font keeps a reference to its face and the face to its blob, so the local handles can let go
// of theirs.
hb_font_t* createShaper(std::span<const unsigned char> data) {
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        reinterpret_cast<const char*>(data.data()), static_cast<unsigned>(data.size()),
        HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    return hb_font_create(face.get());
}

// The whole pixels that an outline touches. Its y runs up, and the box's down.
Rect pixelBox(const FT_Outline& outline) {
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    const auto pixels = [](FT_Pos steps) { return static_cast<double>(steps) / stepsPerPixel; };
    // Flipping y swaps top and bottom: an outline from -3.2 up to 10.5 gives a box from -11 down
    // to 4.
    return Rect::between({std::floor(pixels(box.xMin)), -std::ceil(pixels(box.yMax))},
                         {std::ceil(pixels(box.xMax)), -std::floor(pixels(box.yMin))});
}

} // namespace

Font::Font(Weight weight) : shaper_(createShaper(fontData(weight))), buffer_(hb_buffer_create()) {
    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library));
    // Owned at once, so a throw further on still frees it. Members are destroyed in reverse order,
    // so the face goes before its library.
    library_.reset(library);

    const auto data = fontData(weight);
    FT_Face face = nullptr;
    require(FT_New_Memory_Face(library, data.data(), static_cast<FT_Long>(data.size()), 0, &face));
    face_.reset(face);
}

Font::Line Font::layOut(std::string_view text) {
    // Lato joins pairs such as "ti" and "ft", which reads oddly where every letter counts.
    static constexpr std::array features{hb_feature_t{
        HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

    hb_buffer_t* buffer = buffer_.get();
    // Clearing also drops the direction and script, which is why they are set for each line.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(shaper_.get(), buffer, features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const double em = face_->units_per_EM;
    Line line;
    line.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index and no longer a character. The offset
        // shifts this glyph alone, while the advance moves all that follow. Both are in font
        // units: 1000 in an em of 2000 is 0.5.
        line.glyphs.push_back({glyphs[i].codepoint, line.width + positions[i].x_offset / em});
        line.width += positions[i].x_advance / em;
    }
    return line;
}

const Mask& Font::mask(unsigned glyph, double pixelSize, int phase) {
    const std::tuple key{glyph, pixelSize, phase};
    auto found = masks_.find(key);
    if (found == masks_.end()) {
        // The reference returned lasts until forgetMasks, since a std::map does not move its
        // entries.
        found = masks_.emplace(key, rasterise(glyph, pixelSize, phase)).first;
    }
    return found->second;
}

Mask Font::rasterise(unsigned glyph, double pixelSize, int phase) {
    // Loads the outline afresh in font units, so the changes made to it below do not build up from
    // call to call.
    require(FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE));
    FT_Outline& outline = face_->glyph->outline;
    // A 16.16 fixed-point factor, in which 0x10000 is 1. At 20 pixels and 2000 units per em it
    // stands for 0.64, which turns 2000 units into 1280 steps, or 20 pixels.
    const FT_Fixed factor = std::lround(pixelSize * stepsPerPixel / face_->units_per_EM * 0x10000);
    const FT_Matrix scaling{factor, 0, 0, factor};
    FT_Outline_Transform(&outline, &scaling);
    // Phase 1 moves the outline by 16 steps, a quarter of a pixel.
    FT_Outline_Translate(&outline, std::lround(phase * stepsPerPixel / phases), 0);

    Mask mask(pixelBox(outline));
    // A glyph without ink, such as a space, leaves nothing to render.
    if (mask.box.isEmpty()) {
        return mask;
    }
    // FreeType renders from the bitmap's bottom left corner, so the box's corner is moved to zero.
    FT_Outline_Translate(&outline, std::lround(-mask.box.x * stepsPerPixel),
                         std::lround(mask.box.bottom() * stepsPerPixel));
    FT_Bitmap bitmap{};
    bitmap.width = static_cast<unsigned>(mask.box.width);
    bitmap.rows = static_cast<unsigned>(mask.box.height);
    // Cairo may pad its rows beyond the width. A positive pitch puts the top row first, as cairo
    // has it.
    bitmap.pitch = cairo_image_surface_get_stride(mask.coverage.get());
    bitmap.buffer = cairo_image_surface_get_data(mask.coverage.get());
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    require(FT_Outline_Get_Bitmap(library_.get(), &outline, &bitmap));
    // The bytes were written without cairo's knowledge, so it has to be told.
    cairo_surface_mark_dirty(mask.coverage.get());
    return mask;
}

} // namespace crossword
