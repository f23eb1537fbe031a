/*
 * Runs the game in a real X window, sends it input and reads its pixels back. The constructor
 * starts the program, connects to the X server and waits for the window. Pointer, keyboard and
 * resizing then go through xdotool, while covering, closing and reading pixels use Xlib. The
 * window sits in the screen's top left corner, so that toPixels() gives window and screen
 * positions alike; it relies on size_, which resize() keeps in step.
 */
#include "tests/window/game_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <stdexcept>

namespace crossword {
namespace {

// Taken by value, because the program's name is put in front. After that, arguments[1] is the
// xdotool command that an error names.
std::string xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process process(arguments);
    if (process.exitStatus() != 0) {
        throw std::runtime_error("xdotool " + arguments[1] + " failed: " + process.output());
    }
    return process.output();
}

// Cuts off the fraction, so 12.9 becomes "12".
std::string whole(double value) { return std::to_string(static_cast<int>(value)); }

} // namespace

void typeText(const std::string& text) { xdotool({"type", "--delay", "2", text}); }

void pressKey(const std::string& key) { xdotool({"key", key}); }

// Defined here, so that the header can do without Xlib. A window of 0 means that it has not been
// found yet.
struct GameWindow::Connection {
    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
    Window window = 0;
};

GameWindow::GameWindow() : process_({GAME_PROGRAM}), connection_(std::make_unique<Connection>()) {
    if (!connection_->display) {
        throw std::runtime_error("these tests need an X display");
    }
    waitUntil("the window", [this] {
        Process search({"xdotool", "search", "--onlyvisible", "--name", "^Crossword$"});
        // The search fails until the window is visible; 0 then makes waitUntil() try again.
        connection_->window = search.exitStatus() == 0 ? std::stoul(search.output()) : 0;
        return connection_->window != 0;
    });
    id_ = std::to_string(connection_->window);
    // The --sync waits for the focus, without which typed keys would go to another window.
    xdotool({"windowmove", id_, "0", "0", "windowfocus", "--sync", id_});
}

// Has to stand here, where Connection is complete and its unique_ptr can delete it.
GameWindow::~GameWindow() = default;

void GameWindow::click(Point point, int button) {
    const Point pixel = toPixels(point);
    xdotool({"mousemove", whole(pixel.x), whole(pixel.y), "mousedown", whole(button), "mouseup",
             whole(button), "mousemove", "1", "1"});
}

void GameWindow::resize(int width, int height) {
    xdotool({"windowsize", "--sync", id_, whole(width), whole(height)});
    size_ = {static_cast<double>(width), static_cast<double>(height)};
}

void GameWindow::coverForAMoment() {
    Display* display = connection_->display.get();
    const Window cover = XCreateSimpleWindow(display, XDefaultRootWindow(display), 0, 0,
                                             static_cast<unsigned>(size_.x),
                                             static_cast<unsigned>(size_.y), 0, 0, 0);
    XMapRaised(display, cover);
    XDestroyWindow(display, cover);
    // Xlib buffers requests. This sends them and waits until the server has handled them.
    XSync(display, False);
}

void GameWindow::close() {
    Display* display = connection_->display.get();
    XEvent event{};
    // The message by which window managers ask a program to close its window itself, so its own
    // shutdown runs.
    event.xclient.type = ClientMessage;
    event.xclient.window = connection_->window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, connection_->window, False, NoEventMask, &event);
    XSync(display, False);
}

bool GameWindow::shows(Point point, Colour colour) const {
    const Point pixel = toPixels(point);
    Display* display = connection_->display.get();
    // Read from the root window, so it is what the screen shows at that place, even if another
    // window covers the game.
    XImage* image = XGetImage(display, XDefaultRootWindow(display), static_cast<int>(pixel.x),
                              static_cast<int>(pixel.y), 1, 1, AllPlanes, ZPixmap);
    const unsigned long rgb = XGetPixel(image, 0, 0) & 0xFFFFFFU;
    XDestroyImage(image);
    return rgb == colour.rgb;
}

void GameWindow::waitFor(Point point, Colour colour) const {
    waitUntil("a colour at " + whole(point.x) + ", " + whole(point.y),
              [&] { return shows(point, colour); });
}

Point GameWindow::toPixels(Point point) const {
    // The smaller ratio keeps the whole stage visible, centred between bars. At 1700 x 1100 it is
    // 1.328, from the width, and the stage's top left corner lands at 0, 71.9.
    const double scale = std::min(size_.x / 1280, size_.y / 720);
    return size_ * 0.5 + (point - Point{640, 360}) * scale;
}

} // namespace crossword
