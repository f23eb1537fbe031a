/*
 * Plays the real program in its window, through all puzzles to the exit, and checks its editing
 * keys, repainting, idling and ways to end. Nothing inside the game can be read from here, so
 * waiting for a colour at a point serves both as the check and as the signal that the next input
 * may come. RealWindow starts a fresh game for each test and holds the steps they share; the
 * puzzle definitions tell it which cells to click and what to type.
 */
#include "artwork/theme.h"
#include "puzzles/puzzles.h"
#include "screens/puzzle_scores.h"
#include "tests/support/points.h"
#include "tests/window/game_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <utility>

namespace crossword {
namespace {

// The tints of checked cells: green for a right character, red for a wrong or empty cell.
constexpr Colour green{0x00FF00};
constexpr Colour red{0xFF0000};

// On a button but clear of its label, and on a square but clear of all that it holds.
constexpr Point faceOf(Point button) { return button - Point{0, 16}; }
constexpr Point faceOf(const Cell& cell) { return at::centreOf(cell) + Point{-14, 15}; }

class RealWindow : public testing::Test {
protected:
    // A button takes its ready colour when it is armed.
    void clickWhenReady(Point button, Colour ready) {
        window.waitFor(button - Point{45, 20}, ready);
        window.click(button);
    }

    void enterPuzzle(int number) {
        clickWhenReady(at::titlePlay, theme::gold);
        clickWhenReady(at::introPlay, theme::gold);
        window.waitFor(at::puzzleButton(puzzleCount) + Point{95, 60}, theme::slate);
        window.click(at::puzzleButton(number));
        window.waitFor(faceOf(at::submit), theme::gold);
        // The transition still takes clicks when there is nothing left of it to see.
        waitUntil("the clues to open", [&] {
            window.click(at::openClues);
            return window.shows(at::acrossTab - Point{45, 0}, theme::night);
        });
    }

    // Types the first `count` words in the order of their clues, and returns their cells.
    std::set<int> typeWords(const PuzzleDefinition& puzzle, std::size_t count) {
        std::set<int> typed;
        // Tab follows the same order, so after the first click the keyboard alone leads from word
        // to word.
        std::vector<const Word*> words = puzzle.wordsInClueOrder();
        // Without the min(), a count beyond the last word would add null pointers.
        words.resize(std::min(count, words.size()));
        std::string keys;
        for (const Word* word : words) {
            for (const int cell : word->cells) {
                // Lower case needs no Shift key, and must count as right too.
                keys += static_cast<char>(std::tolower(puzzle.cell(cell).expected));
                typed.insert(cell);
            }
            keys += '\t';
        }
        // With no words there is no first cell to click.
        if (!keys.empty()) {
            window.click(at::centreOf(puzzle.cell(words.front()->cells.front())));
            typeText(keys);
        }
        return typed;
    }

    // Every cell is looked at, so one that is tinted though nothing was typed there fails as well.
    void expectTints(const PuzzleDefinition& puzzle, const std::set<int>& rightCells) {
        for (const Cell& cell : puzzle.cells) {
            window.waitFor(faceOf(cell), rightCells.contains(cell.number) ? green : red);
        }
    }

    void expectTrophies(int count) {
        window.waitFor(at::resultHome - Point{45, 20}, theme::night);
        for (int place = 0; place < 3; ++place) {
            // With a count of 2, places 0 and 1 must have the trophy's colour and place 2 the
            // sand.
            window.waitFor(at::trophies.at(place), place < count ? theme::trophy : theme::sand);
        }
    }

    const std::vector<PuzzleDefinition> puzzles = defineAllPuzzles();
    GameWindow window;
};

TEST_F(RealWindow, PlaysFromTheTitleThroughAllTenPuzzlesToTheExit) {
    enterPuzzle(1);
    window.click(at::downTab);
    window.waitFor(at::downTab - Point{45, 0}, theme::night);

    const std::set<int> started = typeWords(puzzles[0], 3);
    window.click(at::check);
    expectTints(puzzles[0], started);
    // Leaving for the pause screen and coming back must not lose the tints.
    window.click(at::pause);
    clickWhenReady(at::back, theme::gold);
    expectTints(puzzles[0], started);

    struct Round {
        std::size_t words;
        int trophies;
    };
    // More than is needed: typeWords() cuts it down to the words that the puzzle has.
    constexpr std::size_t all = 30;
    // One entry for each puzzle in order: the words to type and the trophies they must earn.
    constexpr std::array<Round, puzzleCount> rounds{{{all, 3},
                                                     {0, 0},
                                                     {1, 1},
                                                     {10, 2},
                                                     {all, 3},
                                                     {9, 1},
                                                     {all, 3},
                                                     {all, 3},
                                                     {12, 2},
                                                     {all, 3}}};
    for (const PuzzleDefinition& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.number);
        const Round round = rounds.at(puzzle.number - 1);
        // From here on the puzzles are played in a larger window of another shape, so clicks and
        // pixels have to follow the scaling.
        if (puzzle.number == 7) {
            window.resize(1700, 1100);
        }
        window.waitFor(faceOf(at::submit), theme::gold);
        // Puzzle 1 still holds the three words from above, which are typed over.
        const std::set<int> typed = typeWords(puzzle, round.words);
        window.click(at::submit);
        expectTints(puzzle, typed);
        expectTrophies(round.trophies);
        window.click(puzzle.number < puzzleCount ? at::next : at::resultHome);
    }

    window.waitFor(faceOf(at::exit), theme::slate);
    window.click(at::exit);
    EXPECT_EQ(window.process().exitStatus(), 0);
    EXPECT_EQ(window.process().output(), "");
}

TEST_F(RealWindow, EditingKeysWorkAndShortcutsTypeNothing) {
    const PuzzleDefinition& puzzle = puzzles[0];
    const auto keyOf = [&](int cell) { return std::string{puzzle.cell(cell).expected}; };
    enterPuzzle(1);
    window.click(at::centreOf(puzzle.cell(1)));
    // None of these may type or move. If one did, the characters typed below would not start in
    // cell 1.
    for (const char* key : {"ctrl+x", "alt+x", "ctrl+Right", "space", "comma"}) {
        pressKey(key);
    }
    // The right button must not take the focus to cell 50.
    window.click(at::centreOf(puzzle.cell(50)), GameWindow::rightButton);
    typeText(keyOf(1) + keyOf(2) + keyOf(3) + keyOf(4));
    // BackSpace empties 4, two steps left reach 2, and Delete empties that. Right and Down lead
    // over 3 to 14; the second Down and the Up go to 20 and back, so the next character lands in
    // 14.
    for (const char* key : {"BackSpace", "Left", "Left", "Delete", "Right", "Down", "Down", "Up"}) {
        pressKey(key);
    }
    typeText(keyOf(14));
    // Cell 14 lies only in the down word that starts in 3. The word before that one starts in 111.
    pressKey("shift+Tab");
    typeText(keyOf(111));
    window.click(at::check);
    // Cells 2 and 4 were filled and emptied again, so they must be red like the rest.
    expectTints(puzzle, {1, 3, 14, 111});
}

TEST_F(RealWindow, RepaintsWhenUncoveredAndThenUsesNoProcessorTime) {
    window.waitFor(faceOf(at::titlePlay), theme::gold);
    window.coverForAMoment();
    window.waitFor(faceOf(at::titlePlay), theme::gold);

    std::chrono::nanoseconds used{};
    int unchangedInARow = 0;
    waitUntil("the game to fall asleep", [&] {
        // exchange() stores the new reading and returns the last one, so each round compares two
        // neighbouring readings.
        const auto before = std::exchange(used, window.process().processorTime());
        unchangedInARow = used == before ? unchangedInARow + 1 : 0;
        // waitUntil() pauses 5 ms between tries, so this takes at least a quarter of a second
        // without any processor time. A single reading that has grown starts the count over.
        return unchangedInARow == 50;
    });
}

TEST(RealProgram, EndsCleanlyWhenClosedOrSignalled) {
    // 0 stands for closing the window; the others are sent as signals.
    for (const int signal : {0, SIGINT, SIGTERM}) {
        GameWindow window;
        window.waitFor(faceOf(at::titlePlay), theme::gold);
        signal == 0 ? window.close() : window.process().signal(signal);
        // A process that a signal kills gives -1, so 0 shows that the game caught it and ended by
        // itself.
        EXPECT_EQ(window.process().exitStatus(), 0) << "signal " << signal;
    }
}

TEST(RealProgram, SaysInOneLineThatThereIsNoDisplay) {
    for (const char* setting :
         {"DISPLAY=", "DISPLAY=:9999", "WAYLAND_DISPLAY=none", "SDL_VIDEODRIVER=offscreen"}) {
        // env -i empties the environment, so the game sees this one setting and not the display
        // that the tests run on.
        Process game({"env", "-i", setting, GAME_PROGRAM});
        EXPECT_EQ(game.exitStatus(), 1) << setting;
        const std::string message = game.output();
        EXPECT_TRUE(message.starts_with("crossword: cannot open a window: no display")) << message;
        // One line break, so the message is a single, finished line.
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

} // namespace
} // namespace crossword
