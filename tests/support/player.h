#pragma once

#include "artwork/game.h"
#include "board/puzzle_board.h"
#include "tests/support/points.h"

#include <set>
#include <string>
#include <string_view>

namespace crossword {

using Cells = std::set<int>;

// Plays a whole game without a window, by clicks, keys and ticks alone.
class Player : public Game {
public:
    void tick(int count = 1);
    // Ticks until nothing moves.
    void settle();
    void click(Point point);
    void clickAndSettle(Point point);
    void clickCell(int cell);
    // One event for each byte.
    void type(std::string_view text);
    void press(Key key) { stage().pressKey(key); }

    void reachSelect();
    // From the title or the select.
    void enterPuzzle(int number);
    // Types the right character into these cells, in upper and lower case by turns.
    void solve(const Cells& cells);
    Cells allCellsBut(const Cells& leftOut = {}) const;

    bool showsHandAt(Point point);
    // Null on the puzzle select.
    PuzzleBoard* shownBoard() const;
    PuzzleBoard& board() const;
    const PuzzleDefinition& puzzle() const { return board().definition(); }
    TextBox& box(int cell) const;
    // 0 if there is none.
    int focusedCell() const;
    Cells filledCells() const;
    Cells cellsTinted(std::uint32_t rgb) const;
    Cells flaggedCells() const;
    int score() const { return root().scores().of(puzzle().number); }
    Panel& resultOverlay() const;
    // A digit for each trophy on view, such as "12".
    std::string trophies() const;

private:
    template <typename Test>
    Cells cellsWhere(Test test) const;
};

constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t red = 0xFF0000;

} // namespace crossword
