/*
 * Finds out which texts a stage shows in an area by letting it draw onto a canvas that keeps
 * strings instead of painting. textsIn() does this in one call and returns them in the order in
 * which they were drawn.
 */
#pragma once

#include "platform/stage.h"

#include <string>
#include <vector>

namespace crossword {

using Texts = std::vector<std::string>;

// A canvas that draws nothing, and notes the texts that are anchored in one area.
class TextReader final : public Canvas {
public:
    explicit TextReader(Rect area) : area_(area) {}

    const Texts& texts() const { return texts_; }

    void drawText(std::string_view text, Point anchor, const TextStyle&) override {
        if (area_.contains(anchor)) {
            // Copied, because the view need not outlive the call.
            texts_.emplace_back(text);
        }
    }

    // Poses are ignored, so an anchor is compared with the area just as it is passed in.
    void setPose(const Pose&, Point) override {}
    void fillRect(Rect, Colour) override {}
    void fillRounded(Rect, double, Colour) override {}
    void fillPath(const Path&, Point, Colour) override {}
    void strokePath(const Path&, Point, double, Colour) override {}
    double textWidth(std::string_view, const TextStyle&) override { return 0; }

private:
    Rect area_;
    Texts texts_;
};

inline Texts textsIn(const Stage& stage, Rect area) {
    TextReader reader(area);
    stage.draw(reader, area);
    return reader.texts();
}

} // namespace crossword
