#pragma once

#include "platform/canvas.h"
#include "tests/window/process.h"

#include <memory>
#include <string>

namespace crossword {

// These go to whichever window has the keyboard's focus.
void typeText(const std::string& text);
void pressKey(const std::string& key);

// The real program in its window, worked with xdotool and judged by its pixels.
// All points are in stage units.
class GameWindow {
public:
    static constexpr int leftButton = 1;
    static constexpr int rightButton = 3;

    GameWindow();
    ~GameWindow();

    Process& process() { return process_; }

    // Leaves the pointer in a corner, so that no button shows hover.
    void click(Point point, int button = leftButton);
    void resize(int width, int height);
    // Lays a black window over it and takes that away again.
    void coverForAMoment();
    // As a window manager does when the player clicks the frame's close button.
    void close();

    bool shows(Point point, Colour colour) const;
    void waitFor(Point point, Colour colour) const;

private:
    struct Connection;

    Point toPixels(Point point) const;

    Process process_;
    std::unique_ptr<Connection> connection_;
    std::string id_;
    Point size_{1280, 720};
};

} // namespace crossword
