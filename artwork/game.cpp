#include "artwork/game.h"

#include "artwork/buttons.h"
#include "artwork/pictures.h"
#include "artwork/screen_art.h"
#include "puzzles/puzzles.h"

namespace crossword {
namespace {

using Puzzles = std::vector<PuzzleDefinition>;

std::unique_ptr<Element> makeExitButton() {
    return std::make_unique<PlainButton>(
        "exit_btn", button(Rect::around({100, 672}, 120, 46), "Exit", theme::slateOnDark));
}

std::unique_ptr<Panel> makePuzzleHost(RootScreen& root, const Puzzles& puzzles) {
    auto host = std::make_unique<PuzzleHost>();
    for (const PuzzleDefinition& puzzle : puzzles) {
        host->place(Frames::only(PuzzleHost::stateOf(puzzle.number)),
                    [&root, &puzzle] { return makePuzzleBoard(root, puzzle); });
    }
    return host;
}

// From back to front: a puzzle covers the select and the exit button, and a transition all three.
void layOut(RootScreen& root, const Puzzles& puzzles) {
    constexpr Frames select = Frames::only(RootScreen::puzzleSelectStage);

    root.decorate({RootScreen::openingStage, select.last}, backdrop(Stage::area, theme::night));
    root.place(Frames::only(RootScreen::titleStage), [&root] { return makeStartPopup(root); });
    root.place(Frames::only(RootScreen::introStage), [&root] { return makeIntroPanel(root); });
    root.place(select, makeSelectHeading);
    for (const PuzzleEntrance& entrance : puzzleEntrances) {
        root.place(select,
                   [&] { return makePuzzleButton(entrance, puzzles[entrance.puzzle - 1]); });
    }
    root.place({RootScreen::titleStage, select.last}, makeExitButton);
    root.place(select, [&] { return makePuzzleHost(root, puzzles); });
    for (const PuzzleEntrance& entrance : puzzleEntrances) {
        root.place(select, [&] {
            return makeLoadingTransition(root, entrance, puzzles[entrance.puzzle - 1]);
        });
    }
}

} // namespace

Game::Game() : puzzles_(defineAllPuzzles()) {
    auto root = std::make_unique<RootScreen>();
    layOut(*root, puzzles_);
    stage_.show(std::move(root));
}

} // namespace crossword
