#include "artwork/buttons.h"
#include "artwork/clue_list.h"
#include "artwork/layout.h"
#include "artwork/motion.h"
#include "artwork/pictures.h"
#include "artwork/screen_art.h"
#include "artwork/tiles.h"
#include "board/clue_panel.h"

namespace crossword {
namespace {

constexpr Frames opening{CluePanel::openingFrame, CluePanel::openFrame - 1};
constexpr Frames closing{CluePanel::closingFrame, CluePanel::lastFrame - 1};
constexpr Frames unfolded{opening.first, CluePanel::lastFrame};

// The whole place of the panel is the button.
Picture openButton() {
    return {layout::cluePanel, [](Canvas& canvas, const Element& self) {
                const Point centre = self.bounds().centre();
                canvas.fillRounded(self.bounds(), theme::cardRadius,
                                   self.isHovered() ? theme::slate : theme::dusk);
                drawLetterTiles(canvas, centre - Point{0, 104}, 56, "CLUES", theme::paper);
                drawButton(canvas, self, Rect::around(centre, 296, 72), "Open the clues",
                           theme::goldOnDark);
                canvas.drawText("Then click any square and start typing.", centre + Point{0, 80},
                                theme::screenSubheading);
            }};
}

// A list is as large as the panel, so showing or hiding it repaints the tabs as well.
Picture tab(const Panel& panel, Point centre, const char* label, const char* list) {
    return {Rect::around(centre, 120, 38),
            [&panel, label, list](Canvas& canvas, const Element& self) {
                drawButton(canvas, self, self.bounds(), label,
                           panel.member(list).isShown() ? theme::nightOnPaper : theme::sandOnPaper);
            }};
}

Picture closeButton() {
    return {Rect::around({1228, 129}, 38, 38), [](Canvas& canvas, const Element& self) {
                const Path cross =
                    Path().moveTo({-6, -6}).lineTo({6, 6}).moveTo({6, -6}).lineTo({-6, 6});
                canvas.fillRounded(self.bounds(), 19, theme::sandOnPaper.faceOf(self));
                canvas.strokePath(cross, self.bounds().centre(), 3,
                                  theme::sandOnPaper.labelOf(self));
            }};
}

} // namespace

std::unique_ptr<Panel> makeCluePanel(const PuzzleDefinition& puzzle) {
    auto panel = std::make_unique<CluePanel>();
    panel->place(panel->allFrames(), "s1", openButton(),
                 switchAt(closing.first, fadeOut({opening.first, opening.first + 7}),
                          fadeIn({closing.first + 8, closing.last})));

    const Motion sheet = switchAt(closing.first, fadeIn(opening, {0, 18}),
                                  fadeOut({closing.first, closing.first + 13}, {0, 18}));
    panel->decorate(unfolded, card(layout::cluePanel, theme::paper), sheet);
    panel->place(unfolded, "mendatar1", clueList(puzzle, Direction::across), sheet);
    panel->place(unfolded, "menurun1", clueList(puzzle, Direction::down), sheet);
    panel->place(unfolded, "acr1", tab(*panel, {802, 129}, "Across", "mendatar1"), sheet);
    panel->place(unfolded, "dwn1", tab(*panel, {930, 129}, "Down", "menurun1"), sheet);
    // Gone at once, so that a double click does not start the closing over.
    panel->place({opening.first, CluePanel::openFrame}, "s1ttp", closeButton(), sheet);
    return panel;
}

} // namespace crossword
