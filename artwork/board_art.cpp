#include "artwork/buttons.h"
#include "artwork/grid_art.h"
#include "artwork/layout.h"
#include "artwork/pictures.h"
#include "artwork/screen_art.h"
#include "board/puzzle_board.h"
#include "platform/stage.h"

namespace crossword {
namespace {

Picture heading(const PuzzleDefinition& puzzle) {
    constexpr Rect bounds{724, 24, 470, 66};
    return {
        bounds, [&puzzle](Canvas& canvas, const Element&) {
            const double x = layout::cluePanel.x;
            canvas.drawText(puzzleLabel(puzzle.number), {x, 36}, {15, Weight::black, theme::gold});
            canvas.drawText(puzzle.subject, {x, 67}, {32, Weight::black, theme::paper});
        }};
}

Picture pauseButton() {
    return {Rect::around({1230, 56}, 52, 52), [](Canvas& canvas, const Element& self) {
                canvas.fillRounded(self.bounds(), 26, theme::slateOnDark.faceOf(self));
                for (const double side : {-6, 6}) {
                    canvas.fillRounded(Rect::around(self.bounds().centre() + Point{side, 0}, 6, 22),
                                       2, theme::slateOnDark.labelOf(self));
                }
            }};
}

} // namespace

std::unique_ptr<Panel> makePuzzleBoard(RootScreen& root, const PuzzleDefinition& puzzle) {
    auto board = std::make_unique<PuzzleBoard>(puzzle, root.scores());

    // These stand on all four states, so back and replay keep every letter, tint and handler.
    // The backdrop keeps clicks from the puzzle select behind it.
    const Frames always = board->allFrames();
    board->decorate(always, backdrop(Stage::area, theme::night));
    board->decorate(always, card(layout::grid.grownBy(12), theme::deep));
    board->decorate(always, heading(puzzle));
    placeGrid(*board);
    board->place(always, [&puzzle] { return std::make_unique<TextBox>(puzzle.scoreBox); });
    board->place(always, "bt_pjeda", pauseButton());
    board->place(always, puzzle.family.checkButton,
                 button(Rect::around({836, 673}, 220, 58), "Check", theme::slateOnDark));
    board->place(always, "submit",
                 button(Rect::around({1146, 673}, 220, 58), "Submit", theme::goldOnDark));
    board->place(always, [&puzzle] { return makeCluePanel(puzzle); });

    // Each overlay first lays a clear sheet over the whole stage, which takes every click and key.
    const auto placeOverlay = [&board](int state, Panel::Builder build) {
        board->decorate(Frames::only(state), {Stage::area});
        board->place(Frames::only(state), std::move(build));
    };
    placeOverlay(PuzzleBoard::pausedState,
                 [&root, &holder = *board] { return makePauseOverlay(root, holder); });
    placeOverlay(PuzzleBoard::resultState,
                 [&root, &puzzle] { return makeResultOverlay(root, puzzle); });
    return board;
}

} // namespace crossword
