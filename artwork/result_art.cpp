/*
 * Builds the overlay for a submitted puzzle: a backdrop over the sidebar, a card with a heading, a
 * row of trophies and one or two buttons. makeResultOverlay takes the thresholds, the trophies'
 * names and whether a next puzzle exists from the ResultOverlay it creates. The empty places rise
 * together with the card, and makeTrophy supplies the coloured trophies that stand over them from
 * the waiting frame.
 */
#include "artwork/buttons.h"
#include "artwork/layout.h"
#include "artwork/motion.h"
#include "artwork/pictures.h"
#include "artwork/screen_art.h"
#include "artwork/symbols.h"
#include "screens/result_overlay.h"

#include <string>

namespace crossword {
namespace {

constexpr Rect cardBounds{726, 130, 530, 440};
constexpr double middle = cardBounds.centre().x;

// Trophy 2 stands at the card's middle, so trophies 1, 2 and 3 get x 851, 991 and 1131.
constexpr Point trophyCentre(int trophy) { return {middle + 140 * (trophy - 2), 310}; }

Picture trophyPlace(int trophy, int threshold) {
    const Point centre = trophyCentre(trophy);
    const std::string label = std::to_string(threshold) + (threshold == 1 ? " word" : " words");
    // A height of 200 reaches 100 below the centre, which takes in the word count at 88.
    return {Rect::around(centre, trophySize, 200), [=](Canvas& canvas, const Element&) {
                drawTrophyPlace(canvas, centre);
                canvas.drawText(label, centre + Point{0, 88},
                                theme::centred(17, Weight::black, theme::faintInk));
            }};
}

// Springs up in its place, a moment after the one before it.
std::unique_ptr<Panel> makeTrophy(std::string name, int trophy) {
    const Point centre = trophyCentre(trophy);
    // The larger sparkle sits 53 to the right with radius 10 and so reaches 63, just past the 62
    // of the bare trophy size. The extra 12 makes room for it.
    Picture picture{Rect::around(centre, trophySize + 12, trophySize + 12),
                    [=](Canvas& canvas, const Element&) {
                        drawTrophy(canvas, centre, 1);
                        canvas.fillPath(star(4, 10, 0.3), centre + Point{53, -54}, theme::gold);
                        canvas.fillPath(star(4, 7, 0.3), centre + Point{-44, 28}, theme::gold);
                    }};
    // Trophies 1, 2 and 3 spring over frames 1 to 20, 6 to 25 and 11 to 30 of their own panels.
    const int start = 1 + 5 * (trophy - 1);
    const Frames springing{start, start + 19};
    auto panel = std::make_unique<Panel>(std::move(name), springing.last, std::move(picture));
    panel->enterWith(popIn(springing));
    return panel;
}

} // namespace

std::unique_ptr<Panel> makeResultOverlay(RootScreen& root, const PuzzleDefinition& puzzle) {
    auto overlay = std::make_unique<ResultOverlay>(root, puzzle.number);
    const Frames always = overlay->allFrames();
    const Frames waiting = Frames::only(ResultOverlay::waitingFrame);
    // Ends one frame before the waiting frame, so the places are at rest when trophies come to
    // stand on them.
    const Motion rising = fadeIn({5, ResultOverlay::waitingFrame - 1}, {0, 36});

    overlay->decorate(always, backdrop(layout::sidebar, theme::night), fadeIn({1, 10}));
    overlay->decorate(always, card(cardBounds, theme::paper), rising);
    overlay->decorate(always,
                      caption("Puzzle " + std::to_string(puzzle.number) + " submitted",
                              {middle, 194}, cardBounds.width, theme::cardHeading),
                      rising);
    for (int trophy = 1; trophy <= trophyCount; ++trophy) {
        overlay->decorate(always, trophyPlace(trophy, overlay->threshold(trophy)), rising);
        overlay->place(waiting, [name = overlay->trophyName(trophy), trophy] {
            return makeTrophy(name, trophy);
        });
    }

    constexpr Rect home = Rect::around({876, 499}, 200, 58);
    constexpr Rect next = Rect::around({1106, 499}, 200, 58);
    if (overlay->hasNext()) {
        overlay->place(always, "hom", button(home, "Home", theme::nightOnPaper), rising);
        overlay->place(always, "nex", button(next, "Next", theme::goldOnPaper), rising);
    } else {
        // Home then spans both places, from x 776 to 1206, and the overlay has no member "nex".
        overlay->place(always, "hom", button(home.joinedWith(next), "Home", theme::nightOnPaper),
                       rising);
    }
    return overlay;
}

} // namespace crossword
