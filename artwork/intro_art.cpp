#include "artwork/buttons.h"
#include "artwork/pictures.h"
#include "artwork/screen_art.h"
#include "artwork/symbols.h"
#include "artwork/tiles.h"
#include "artwork/welcome_layout.h"
#include "board/puzzle_board.h"

#include <array>

namespace crossword {
namespace {

constexpr double tileSize = 44;

void drawClues(Canvas& canvas, Point centre) {
    const Rect sheet = Rect::around(centre, 212, 116);
    canvas.fillRounded(sheet, 10, theme::paper);
    drawPill(canvas, {sheet.x + 12, sheet.y + 12, 92, 32}, "Across", theme::night, theme::paper);
    drawPill(canvas, {sheet.x + 110, sheet.y + 12, 90, 32}, "Down", theme::sand, theme::ink);
    Point line = sheet.topLeft() + Point{18, 66};
    for (const auto& [number, clue] :
         {std::pair{"1", "It has a tail and purrs"}, std::pair{"3", "Winking takes just one"}}) {
        canvas.drawText(number, line, {16, Weight::black, theme::ink});
        canvas.drawText(clue, line + Point{20, 0}, {16, Weight::regular, theme::ink});
        line.y += 28;
    }
}

void drawTyping(Canvas& canvas, Point centre) {
    drawLetterTiles(canvas, centre, tileSize, "WOR ", theme::paper);
    drawFocus(canvas, Rect::around(centre + Point{72, 0}, tileSize + 2, tileSize + 2),
              Direction::across, theme::focus);
}

void drawChecking(Canvas& canvas, Point centre) {
    drawLetterTiles(canvas, centre - Point{24, 0}, tileSize, "WOR", PuzzleBoard::green);
    drawLetterTiles(canvas, centre + Point{72, 0}, tileSize, "M", PuzzleBoard::red);
}

void drawTrophies(Canvas& canvas, Point centre) {
    drawTrophy(canvas, centre + Point{-78, 12}, 0.5);
    drawTrophy(canvas, centre - Point{0, 2}, 0.74);
    drawTrophy(canvas, centre + Point{78, 12}, 0.5);
}

struct Lesson {
    void (*drawIllustration)(Canvas&, Point centre);
    const char* heading;
    std::array<const char*, 3> lines;
};

constexpr std::array<Lesson, 4> lessons{{
    {drawClues,
     "Open the clues",
     {"They wait beside the grid,", "in one list for Across", "and one for Down."}},
    {drawTyping,
     "Click and type",
     {"Click a crossing again to turn.", "Arrow keys move about, and",
      "Tab goes to the next word."}},
    {drawChecking,
     "Check",
     {"Right squares turn green and", "the others red, and they stay", "so until the next check."}},
    {drawTrophies,
     "Submit",
     {"Every whole word scores.", "Get enough of them to win", "up to three trophies."}},
}};

Picture lessonCard(const Lesson& lesson, Rect bounds) {
    return {bounds, [&lesson, bounds](Canvas& canvas, const Element&) {
                canvas.fillRounded(bounds, theme::cardRadius, theme::slate);
                const Rect window{bounds.x + 12, bounds.y + 12, bounds.width - 24, 164};
                canvas.fillRounded(window, 10, theme::deep);
                lesson.drawIllustration(canvas, window.centre());

                Point line{bounds.centre().x, window.bottom() + 38};
                canvas.drawText(lesson.heading, line,
                                theme::centred(24, Weight::black, theme::gold));
                line.y += 12;
                for (const char* text : lesson.lines) {
                    line.y += 26;
                    canvas.drawText(text, line, theme::centred(18, Weight::regular, theme::paper));
                }
            }};
}

} // namespace

std::unique_ptr<Panel> makeIntroPanel(RootScreen& root) {
    WelcomeLayout intro(root, WelcomePanel::introPanel);
    intro.add(caption("How to play", {640, 100}, 400, theme::screenHeading),
              fadeIn({1, 20}, {0, 20}));
    Rect bounds{60, 176, 275, 340};
    int start = 4;
    for (const Lesson& lesson : lessons) {
        intro.add(lessonCard(lesson, bounds), fadeIn({start, start + 22}, {0, 40}));
        bounds.x += 295;
        start += 6;
    }
    intro.addPlayButton({640, 600}, "Let’s play");
    return intro.finish();
}

} // namespace crossword
