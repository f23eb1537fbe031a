#pragma once

#include "platform/canvas.h"
#include "platform/stage.h"

namespace crossword {

struct WindowLook {
    const char* title;
    // Fills what the stage leaves over of a window of another shape.
    Colour margin;
};

// Shows the stage in a window until the stage exits, the window is closed or the process is
// told to end. Throws std::runtime_error if there can be no window.
void runInWindow(Stage& stage, const WindowLook& look);

} // namespace crossword
