/*
 * Plays the game for the tests and reads its state back. Input goes through the stage as presses,
 * releases, typed bytes and ticks, aimed at fixed points. Queries start from shownBoard, which
 * finds the screen on view, and pick out cells by their text, focus, tint or flag. Most queries
 * therefore need a puzzle on view and throw without one.
 */
#include "tests/support/player.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace crossword {
namespace {

// The number at the end of the names of each puzzle's screen and result overlay.
constexpr std::array screenSuffixes{23, 41, 47, 52, 57, 62, 67, 72, 77, 82};
constexpr std::array overlaySuffixes{38, 46, 51, 56, 61, 66, 71, 76, 81, 86};

// For example "mc_lvl", 3 and 47 give "mc_lvl3_47".
std::string numbered(const char* prefix, int puzzle, int suffix) {
    return prefix + std::to_string(puzzle) + '_' + std::to_string(suffix);
}

} // namespace

void Player::tick(int count) {
    for (int i = 0; i < count; ++i) {
        stage().tick();
    }
}

void Player::settle() {
    for (int ticks = 0; stage().isMoving(); ++ticks) {
        // Gives up if the stage still moves after 201 ticks, so that an endless animation fails
        // the test instead of hanging it.
        if (ticks > 200) {
            throw std::runtime_error("the game never comes to rest");
        }
        tick();
    }
}

void Player::click(Point point) {
    stage().press(point);
    stage().release(point);
}

void Player::clickAndSettle(Point point) {
    click(point);
    settle();
}

void Player::clickCell(int cell) { click(at::centreOf(puzzle().cell(cell))); }

void Player::type(std::string_view text) {
    for (const char character : text) {
        stage().typeText({&character, 1});
    }
}

void Player::reachSelect() {
    settle();
    clickAndSettle(at::titlePlay);
    clickAndSettle(at::introPlay);
}

// The root stays on the same frame while a puzzle is on view, and its select is then covered.
// Leave a puzzle by a home button before entering the next.
void Player::enterPuzzle(int number) {
    if (root().frame() != RootScreen::puzzleSelectStage) {
        reachSelect();
    }
    clickAndSettle(at::puzzleButton(number));
}

void Player::solve(const Cells& cells) {
    for (const int cell : cells) {
        const char capital = puzzle().cell(cell).expected;
        // Clicks each cell because typing moves the focus on, and the cells wanted need not be
        // neighbours.
        clickCell(cell);
        // Even cells get the capital and odd ones the small letter; tolower leaves a digit as it
        // is.
        type(std::string(1, cell % 2 == 0 ? capital : static_cast<char>(std::tolower(capital))));
    }
}

template <typename Test>
Cells Player::cellsWhere(Test test) const {
    Cells found;
    for (const Cell& cell : puzzle().cells) {
        if (test(cell.number)) {
            found.insert(cell.number);
        }
    }
    return found;
}

Cells Player::allCellsBut(const Cells& leftOut) const {
    return cellsWhere([&](int cell) { return !leftOut.contains(cell); });
}

// Moves the pointer and leaves it there, so hover may change as well.
bool Player::showsHandAt(Point point) {
    stage().movePointer(point);
    return stage().showsHandCursor();
}

PuzzleBoard* Player::shownBoard() const {
    // Frame 1 of the host is the select and frame n + 1 holds puzzle n: frame 4 gives number 3 and
    // the name "mc_lvl3_47".
    if (root().frame() != RootScreen::puzzleSelectStage || root().host().frame() == 1) {
        return nullptr;
    }
    const int number = root().host().frame() - 1;
    return &root().host().member<PuzzleBoard>(
        numbered("mc_lvl", number, screenSuffixes.at(number - 1)));
}

PuzzleBoard& Player::board() const {
    if (PuzzleBoard* shown = shownBoard()) {
        return *shown;
    }
    throw std::runtime_error("no puzzle is shown");
}

TextBox& Player::box(int cell) const {
    return board().member<TextBox>(puzzle().family.inputBox(cell));
}

int Player::focusedCell() const {
    const Cells focused = cellsWhere([&](int cell) { return box(cell).hasFocus(); });
    // 0 is free to mean none because cell numbers start at 1.
    return focused.empty() ? 0 : *focused.begin();
}

Cells Player::filledCells() const {
    return cellsWhere([&](int cell) { return !box(cell).text().empty(); });
}

Cells Player::cellsTinted(std::uint32_t rgb) const {
    return cellsWhere([&](int cell) {
        const std::optional<Tint>& tint = board().member(puzzle().family.square(cell)).tint();
        // A cell without a tint matches no colour, so before the first check both green and red
        // find nothing.
        return tint && tint->colour.rgb == rgb;
    });
}

Cells Player::flaggedCells() const {
    return cellsWhere([&](int cell) { return board().flag(cell); });
}

Panel& Player::resultOverlay() const {
    const int number = puzzle().number;
    return board().member<Panel>(numbered("mc_menang", number, overlaySuffixes.at(number - 1)));
}

std::string Player::trophies() const {
    std::string shown;
    for (const int trophy : {1, 2, 3}) {
        // A cup may be absent from the current frame or present but hidden; findMember lets both
        // count as not shown.
        const Element* cup = resultOverlay().findMember(numbered("piala", puzzle().number, trophy));
        if (cup != nullptr && cup->isShown()) {
            shown += std::to_string(trophy);
        }
    }
    return shown;
}

} // namespace crossword
