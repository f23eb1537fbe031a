#include "artwork/buttons.h"
#include "artwork/motion.h"
#include "artwork/pictures.h"
#include "artwork/screen_art.h"
#include "platform/stage.h"
#include "screens/pause_overlay.h"

namespace crossword {
namespace {

Picture choice(double y, const char* label, const ButtonStyle& style) {
    return button(Rect::around({640, y}, 300, 62), label, style);
}

// One after the other, the last landing just as all three are armed.
Motion choiceEntrance(int place) {
    const int landing = PauseOverlay::waitingFrame - 1 - 6 * (3 - place);
    return fadeIn({landing - 16, landing}, {0, 18});
}

} // namespace

std::unique_ptr<Panel> makePauseOverlay(RootScreen& root, Panel& holder) {
    auto overlay = std::make_unique<PauseOverlay>(root, holder);
    const Frames always = overlay->allFrames();
    overlay->decorate(always, backdrop(Stage::area, theme::deep.faded(0.82)), fadeIn({1, 14}));

    const Motion rising = fadeIn({5, 26}, {0, 36});
    overlay->decorate(always, card(Rect::around({640, 376}, 690, 440), theme::paper), rising);
    overlay->decorate(always, caption("Paused", {640, 226}, 200, theme::cardHeading), rising);
    overlay->decorate(always,
                      caption("Back and Replay keep your letters. For a blank grid, go Home and "
                              "pick the puzzle again.",
                              {640, 554}, 670,
                              theme::centred(16, Weight::regular, theme::faintInk)),
                      rising);

    overlay->place(
        always,
        [] {
            return std::make_unique<PlainButton>("bek", choice(320, "Back", theme::goldOnPaper));
        },
        choiceEntrance(1));
    overlay->place(always, "rep", choice(400, "Replay", theme::nightOnPaper), choiceEntrance(2));
    overlay->place(always, "hom", choice(480, "Home", theme::nightOnPaper), choiceEntrance(3));
    return overlay;
}

} // namespace crossword
