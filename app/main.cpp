#include "artwork/game.h"
#include "artwork/theme.h"
#include "platform/desktop/window.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main() {
    using namespace crossword;
    try {
        Game game;
        runInWindow(game.stage(), {.title = "Crossword", .margin = theme::deep});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crossword: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
