#include "artwork/motion.h"
#include "artwork/pictures.h"
#include "artwork/screen_art.h"
#include "artwork/theme.h"
#include "artwork/tiles.h"
#include "platform/stage.h"
#include "screens/loading_transition.h"

namespace crossword {
namespace {

constexpr Frames covering{LoadingTransition::startFrame, 24};
constexpr Frames uncovering{LoadingTransition::switchFrame + 1, LoadingTransition::lastFrame};
constexpr Frames underway{covering.first, uncovering.last};

constexpr std::string_view stripLetters = "CROSSWORD";
constexpr int stripCount = stripLetters.size();
constexpr double stripHeight = Stage::area.height / stripCount;

// One row of the curtain, with a gold tile at each end that rests just off the stage.
Picture strip(int row) {
    const Rect body{0, row * stripHeight, Stage::area.width, stripHeight};
    const Rect bounds{-stripHeight, body.y, body.width + 2 * stripHeight, stripHeight};
    return {bounds, [=](Canvas& canvas, const Element&) {
                canvas.fillRect(bounds, theme::slate);
                for (const double x : {bounds.x, body.right()}) {
                    const Rect tile{x, body.y, stripHeight, stripHeight};
                    drawLetterTile(canvas, tile.grownBy(-5), stripLetters[row], theme::gold,
                                   theme::ink);
                }
            }};
}

// In from the left and out to the right, each strip a little behind the one above it.
Motion sweep(int row) {
    constexpr double distance = Stage::area.width + stripHeight;
    const Frames in{covering.first + row, covering.last - (stripCount - 1) + row};
    const Frames out{uncovering.first, uncovering.last - (stripCount - 1) / 2};
    return [=](int frame) {
        const double travelled =
            easeInOut(progress(in, frame)) + easeInOut(progress(out, frame - row / 2.0));
        return Pose{{(travelled - 1) * distance, 0}};
    };
}

Picture preview(const PuzzleDefinition& puzzle) {
    constexpr Rect plate = Rect::around({640, 296}, 332, 332);
    return {plate, [&puzzle, plate](Canvas& canvas, const Element&) {
                canvas.fillRounded(plate, theme::cardRadius, theme::deep);
                drawMiniature(canvas, puzzle, plate.grownBy(-16).movedBy({1, 1}), theme::paper);
            }};
}

} // namespace

std::unique_ptr<Panel> makeLoadingTransition(RootScreen& root, const PuzzleEntrance& entrance,
                                             const PuzzleDefinition& puzzle) {
    auto transition = std::make_unique<LoadingTransition>(root, entrance);
    // A clear sheet over the whole stage takes every click, however little is covered yet.
    transition->place(underway, entrance.curtain, {Stage::area});
    for (int row = 0; row < stripCount; ++row) {
        transition->decorate(underway, strip(row), sweep(row));
    }

    const auto announce = [&](Picture picture, int start) {
        constexpr Frames leaving{uncovering.first - 5, uncovering.first + 2};
        transition->decorate(
            {start, leaving.last}, std::move(picture),
            switchAt(leaving.first, fadeIn({start, start + 16}, {0, 28}), fadeOut(leaving)));
    };
    announce(preview(puzzle), 15);
    announce(caption(puzzleLabel(puzzle.number), {640, 508}, 200,
                     theme::centred(20, Weight::black, theme::gold)),
             17);
    announce(caption(std::string(puzzle.subject), {640, 554}, 640, theme::screenHeading), 19);
    return transition;
}

} // namespace crossword
