/*
 * Composes the title screen from a picture made of characters and a few captions. addTiles turns
 * each character but a dot into a tile and hands it, with an entrance of its own, to the
 * WelcomeLayout. makeStartPopup then adds the text, an ornament and the play button, and takes the
 * finished panel out of the layout.
 */
#include "artwork/pictures.h"
#include "artwork/screen_art.h"
#include "artwork/symbols.h"
#include "artwork/theme.h"
#include "artwork/tiles.h"
#include "artwork/welcome_layout.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace crossword {
namespace {

// A capital is a gold tile, a small letter a paper one, and `#` a blank in the background.
constexpr std::array<std::string_view, 10> tilePicture{
    "#.###.#.......#.#...#", //
    "###..............a.##", //
    "#..s.............n..#", //
    "..joy............s...", //
    "#..l.............win.", //
    "##.v.BRAINTEASER.e...", //
    "#..e.r.........h.r.##", //
    "..idea.........yes..#", //
    "#....v.........m...##", //
    "..across......letter.", //
};

// With this pitch, column 10 of row 5 falls on 640, 360, the point from which the wave is
// measured. Tiles of 56 leave gaps of 4.
constexpr double pitch = 60;
constexpr double tileSize = 56;
constexpr Point firstTile{40, 60};

Picture tile(Point centre, char mark) {
    const Rect bounds = Rect::around(centre, tileSize, tileSize);
    // `#` is tested first, since it is not upper case and would otherwise get a paper face.
    const Colour face = mark == '#'               ? theme::dusk
                        : std::isupper(mark) != 0 ? theme::gold
                                                  : theme::paper;
    // toupper returns `#` unchanged, so a space takes its place to keep the tile blank.
    const char letter = mark == '#' ? ' ' : static_cast<char>(std::toupper(mark));
    return {bounds, [=](Canvas& canvas, const Element&) {
                drawLetterTile(canvas, bounds, letter, face, theme::ink);
            }};
}

// The tiles drop into place in a wave that spreads from the middle.
void addTiles(WelcomeLayout& popup) {
    for (std::size_t row = 0; row < tilePicture.size(); ++row) {
        for (std::size_t column = 0; column < tilePicture[row].size(); ++column) {
            const char mark = tilePicture[row][column];
            if (mark == '.') {
                continue;
            }
            const Point centre =
                firstTile + Point{static_cast<double>(column), static_cast<double>(row)} * pitch;
            // The start is one frame later for every 23 units from the middle. The tile at 640,
            // 360 starts at frame 1; the one at 40, 60 is about 671 away, starts at frame 30 and
            // lands at 47.
            const int start = 1 + static_cast<int>(std::hypot(centre.x - 640, centre.y - 360) / 23);
            // Background blanks fade in where they are, and only lettered tiles drop by 36.
            popup.add(tile(centre, mark),
                      fadeIn({start, start + 17}, {0, mark == '#' ? 0.0 : -36}));
        }
    }
}

Picture ornament(Point centre) {
    // The outer stars reach 37 to the side and the middle one 11 up and down, within the 60 and 12
    // that the bounds give.
    return {Rect::around(centre, 120, 24), [=](Canvas& canvas, const Element&) {
                for (const double side : {-1, 0, 1}) {
                    canvas.fillPath(star(4, side == 0 ? 11 : 7, 0.38), centre + Point{side * 30, 0},
                                    theme::lightSlate);
                }
            }};
}

} // namespace

std::unique_ptr<Panel> makeStartPopup(RootScreen& root) {
    WelcomeLayout popup(root, WelcomePanel::startPopup);
    addTiles(popup);
    popup.add(
        caption("Crossword", {640, 180}, 560, theme::centred(108, Weight::black, theme::paper)),
        fadeIn({1, 26}, {0, 24}));
    popup.add(caption("Ten puzzles. Thirty trophies.", {640, 266}, 400,
                      theme::centred(26, Weight::regular, theme::mist)),
              fadeIn({10, 34}, {0, 16}));
    popup.add(ornament({640, 556}), fadeIn({34, 48}), "btn_playmenu");
    popup.addPlayButton({640, 480}, "Play");
    return popup.finish();
}

} // namespace crossword
