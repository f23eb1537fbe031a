#pragma once

#include "platform/panel.h"

namespace crossword {

// How far `frame` is through `frames`: 0 before the first, 1 from the last on.
double progress(Frames frames, double frame);
double easeInOut(double progress);

// Fades in while gliding to rest from `offset` away.
Motion fadeIn(Frames frames, Point offset = {});
// Fades out while gliding `offset` away.
Motion fadeOut(Frames frames, Point offset = {});
// Grows from nothing, a little too far, and settles. Not for text, which is drawn at fixed sizes.
Motion popIn(Frames frames);
// `first` before `frame`, and `second` from there on.
Motion switchAt(int frame, Motion first, Motion second);

} // namespace crossword
