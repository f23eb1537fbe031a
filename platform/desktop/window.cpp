/*
 * Opens an SDL window for a stage and runs the loop that joins the two. Each pass paints what has
 * changed, waits for events, hands them to the stage or the keyboard, and then plays the ticks
 * that have fallen due. Mouse positions are converted to stage coordinates on the way in, and the
 * changed area travels back out through the canvas to the window's surface. Failures to open or
 * draw in the window surface as std::runtime_error.
 */
#include "platform/desktop/window.h"

#include "platform/desktop/cairo_canvas.h"
#include "platform/desktop/handle.h"
#include "platform/desktop/keyboard.h"
#include "platform/desktop/video.h"
#include "platform/tick_clock.h"
#include "platform/viewport.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

namespace crossword {
namespace {

using Clock = std::chrono::steady_clock;
using Cursor = Handle<SDL_Cursor, SDL_FreeCursor>;

// Call it straight after the SDL call that failed: SDL_GetError reports the latest error, which
// another call could overwrite.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* openWindow(const char* title) {
    double scale = 1;
    // The scale starts at 1, so a large screen leaves the stage at full size and a small one
    // shrinks it: at 0.75 the window is 960 by 540. If the bounds cannot be read, it stays at full
    // size.
    if (SDL_Rect screen{}; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        scale = std::min(scale, Viewport(screen.w, screen.h).scale());
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(Stage::area.width * scale),
                                          static_cast<int>(Stage::area.height * scale),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        fail("cannot open a window");
    }
    return window;
}

class Window {
public:
    Window(Stage& stage, const WindowLook& look)
        : stage_(stage), keyboard_(stage), canvas_(look.margin), window_(openWindow(look.title)) {}

    void run() {
        clock_.restart(Clock::now());
        while (!stage_.hasExited()) {
            // Painting comes before waiting, so the first picture appears without any event having
            // to arrive.
            present();
            // Read before the events are handled, since a click may start or stop a panel; the
            // wait and the clock must agree on whether the stage was still.
            const bool wasMoving = stage_.isMoving();
            handleEvents(wasMoving);
            if (!wasMoving) {
                // While nothing moved the wait had no limit. Starting the clock afresh keeps that
                // idle time from being played as overdue ticks.
                clock_.restart(Clock::now());
            }
            for (int due = clock_.takeDueTicks(Clock::now()); due > 0; --due) {
                stage_.tick();
            }
        }
    }

private:
    // Sleeps until an event comes or, while something moves, until the next tick.
    void handleEvents(bool isMoving) {
        // Rounded up, so that the wait does not end just short of the tick: 16.2 ms left becomes
        // 17.
        const auto untilTick =
            std::chrono::ceil<std::chrono::milliseconds>(clock_.next() - Clock::now());
        // A tick already overdue gives a negative number, which must become 0, because SDL takes
        // -1 to mean waiting without limit.
        const int timeout = isMoving ? std::max(0, static_cast<int>(untilTick.count())) : -1;
        SDL_Event event;
        // The first call may sleep; the later ones only empty the queue, so a burst of events
        // costs one repaint.
        for (int found = SDL_WaitEventTimeout(&event, timeout); found != 0;
             found = SDL_PollEvent(&event)) {
            handle(event);
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: // SDL also turns SIGINT and SIGTERM into this.
            stage_.exit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_MOUSEMOTION:
            stage_.movePointer(toStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyboard_.keyChanged(event.key);
            break;
        case SDL_TEXTINPUT:
            keyboard_.textEntered(event.text);
            break;
        default:
            break;
        }
    }

    void handleWindowEvent(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            mustPaintAll_ = true;
        } else if (event.event == SDL_WINDOWEVENT_LEAVE) {
            // Without a position nothing can stay hovered after the pointer has gone.
            stage_.movePointer(std::nullopt);
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        if (event.state == SDL_PRESSED) {
            stage_.press(toStage(event.x, event.y));
        } else {
            stage_.release(toStage(event.x, event.y));
        }
    }

    Point toStage(int x, int y) const {
        int width = 0;
        int height = 0;
        // Mouse events count in window units, which on a high-density display differ from the
        // surface's pixels, so the size is asked of the window and not of the surface. The added
        // half aims at the middle of the unit.
        SDL_GetWindowSize(window_.get(), &width, &height);
        return Viewport(width, height).toStage({x + 0.5, y + 0.5});
    }

    void present() {
        SDL_Cursor* cursor = stage_.showsHandCursor() ? hand_.get() : SDL_GetDefaultCursor();
        if (cursor != SDL_GetCursor()) {
            SDL_SetCursor(cursor);
        }

        const Rect changed = stage_.takeChangedArea();
        if (changed.isEmpty() && !mustPaintAll_) {
            return;
        }
        // The canvas returns the area it really painted, and that is the area passed on to the
        // screen.
        const Rect painted = mustPaintAll_ ? canvas_.paintAll(stage_, pixels())
                                           : canvas_.paintArea(stage_, pixels(), changed);
        mustPaintAll_ = false;
        const SDL_Rect update{static_cast<int>(painted.x), static_cast<int>(painted.y),
                              static_cast<int>(painted.width), static_cast<int>(painted.height)};
        SDL_UpdateWindowSurfaceRects(window_.get(), &update, 1);
    }

    // Asked for anew each time, because a resize replaces the surface.
    Pixels pixels() const {
        const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
        if (surface == nullptr) {
            fail("cannot draw in the window");
        }
        // Four bytes a pixel with red in bits 16 to 23 is the layout of cairo's 24-bit format, so
        // any other surface is refused.
        if (surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xFF0000) {
            throw std::runtime_error("cannot draw in the window: it needs 24-bit colour");
        }
        return {surface->pixels, surface->w, surface->h, surface->pitch};
    }

    Stage& stage_;
    Keyboard keyboard_;
    CairoCanvas canvas_;
    TickClock clock_;
    // Members are built in this order and destroyed in reverse: SDL must be running before the
    // window and the cursor are made, and must shut down after both are freed.
    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Cursor hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    bool mustPaintAll_ = true;
};

} // namespace

// The temporary lasts until run() ends, so the window is gone and SDL is shut down before the
// caller goes on.
void runInWindow(Stage& stage, const WindowLook& look) { Window(stage, look).run(); }

} // namespace crossword
