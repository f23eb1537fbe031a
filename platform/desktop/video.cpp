#include "platform/desktop/video.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace crossword {
namespace {

// With no display SDL would fall back on one of these, and the game would run unseen for ever.
bool isInvisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

} // namespace

Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Outside a desktop session, merely probing for Wayland makes its library print a complaint.
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && (wayland == nullptr || *wayland != '/')) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }

    const bool hasStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!hasStarted || isInvisible(SDL_GetCurrentVideoDriver())) {
        const std::string reason = hasStarted ? "" : std::string(" (") + SDL_GetError() + ")";
        SDL_Quit();
        throw std::runtime_error("cannot open a window: no display was found" + reason);
    }
    // On X11 the accelerated framebuffer triples the start-up time and costs some 75 MiB.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

Video::~Video() { SDL_Quit(); }

} // namespace crossword
