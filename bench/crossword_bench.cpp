/*
 * Measures how long the game takes to paint frames, build a board and handle a submission, using a
 * scripted Player and an off-screen Screen. Except for plainFill, the benchmarks time only the
 * part wrapped in secondsFor and report it with SetIterationTime, so preparation between rounds is
 * not counted. timeEveryFrame walks through a whole game, and heaviestFrame reduces several such
 * walks to the one slowest frame and its scene.
 */
#include "tests/support/player.h"
#include "tests/support/screen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace crossword {
namespace {

constexpr int largestPuzzle = 3;

Screen screenOf(const benchmark::State& state) {
    // The multiplication comes first to keep the integer division exact: 720 gives a width of 1280
    // and 2160 gives 3840, while 16 / 9 alone would be 1.
    const int height = static_cast<int>(state.range(0));
    return {height * 16 / 9, height};
}

double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The yardstick for all that follows.
void plainFill(benchmark::State& state) {
    const Screen screen = screenOf(state);
    const Pixels& pixels = screen.pixels();
    for ([[maybe_unused]] auto round : state) {
        std::fill_n(static_cast<std::uint32_t*>(pixels.data), pixels.width * pixels.height,
                    0x14293d);
        // Makes the compiler treat the pixels as read, or it could drop the fill.
        benchmark::ClobberMemory();
    }
}

void typedLetter(benchmark::State& state) {
    Screen screen = screenOf(state);
    Player player;
    player.enterPuzzle(largestPuzzle);
    player.clickAndSettle(at::openClues);
    for ([[maybe_unused]] auto round : state) {
        // Typing can move the focus along the word, so each round returns to the same cell. The
        // repaint for this click is done before the clock starts.
        player.clickCell(1);
        screen.paintChanges(player.stage());
        state.SetIterationTime(secondsFor([&] {
            player.type("w");
            screen.paintChanges(player.stage());
        }));
    }
}

struct Frame {
    const char* scene;
    double seconds;
};

// Plays every screen and animation of a fresh game, so each frame pays for the glyphs it is the
// first to need.
std::vector<Frame> timeEveryFrame(Screen& screen) {
    std::vector<Frame> frames;
    Player player;
    // Times the starting event with its repaint, then each tick until nothing moves, and last a
    // full repaint of the scene at rest.
    const auto play = [&](const char* scene, const std::function<void()>& start) {
        const auto timeFrame = [&](const std::function<void()>& event) {
            frames.push_back({scene, secondsFor([&] {
                                  event();
                                  screen.paintChanges(player.stage());
                              })});
        };
        timeFrame(start);
        while (player.stage().isMoving()) {
            timeFrame([&] { player.tick(); });
        }
        frames.push_back({scene, secondsFor([&] { screen.paintAll(player.stage()); })});
    };
    const auto click = [&](const char* scene, Point point) {
        play(scene, [&] { player.click(point); });
    };

    // Each click relies on the screen that the one before it left at rest, so the order is fixed.
    // A scene may occur twice, since its name is only a label.
    play("title", [] {});
    click("intro", at::titlePlay);
    click("select", at::introPlay);
    click("loading", at::puzzleButton(largestPuzzle));
    click("opening the clues", at::openClues);
    click("down list", at::downTab);
    // Solving is not timed itself, but nothing is painted until the click that follows, so the
    // first "check" frame also paints the new letters.
    player.solve(player.allCellsBut());
    click("check", at::check);
    click("pause", at::pause);
    click("back", at::back);
    click("closing the clues", at::closeClues);
    click("opening the clues", at::openClues);
    click("result", at::submit);
    click("next", at::next);
    click("result", at::submit);
    click("home", at::resultHome);
    return frames;
}

// Each frame counts with its median over several games, or the machine's noise would be heaviest.
void heaviestFrame(benchmark::State& state) {
    constexpr int gameCount = 7;
    for ([[maybe_unused]] auto round : state) {
        std::vector<std::vector<Frame>> games;
        for (int game = 0; game < gameCount; ++game) {
            Screen screen = screenOf(state);
            games.push_back(timeEveryFrame(screen));
        }
        Frame heaviest{"", 0};
        for (std::size_t index = 0; index < games.front().size(); ++index) {
            // Each index is sorted afresh, so the order left by the one before does not matter,
            // but all games must yield the same number of frames. Times of 2, 2, 3, 3, 3, 4 and 20
            // ms count as 3.
            std::ranges::sort(games, {}, [&](const auto& game) { return game[index].seconds; });
            heaviest = std::ranges::max(heaviest, games[gameCount / 2][index], {}, &Frame::seconds);
        }
        state.SetIterationTime(heaviest.seconds);
        state.SetLabel(heaviest.scene);
    }
}

void buildBoard(benchmark::State& state) {
    Player player;
    player.reachSelect();
    for ([[maybe_unused]] auto round : state) {
        state.SetIterationTime(secondsFor([&] { player.root().host().showPuzzle(largestPuzzle); }));
        // Removes the board outside the timed part, so that the next round builds it anew.
        player.root().host().showNoPuzzle();
        player.tick();
    }
}

void submit(benchmark::State& state) {
    Player player;
    for ([[maybe_unused]] auto round : state) {
        player.enterPuzzle(largestPuzzle);
        player.solve(player.allCellsBut());
        state.SetIterationTime(secondsFor([&] { player.click(at::submit); }));
        // The result has to come to rest before its home button is used, and going home lets the
        // next round enter the puzzle again.
        player.settle();
        player.click(at::resultHome);
    }
}

constexpr auto ms = benchmark::kMillisecond;

// The argument is the height of the surface.
BENCHMARK(plainFill)->Arg(720)->Arg(2160)->Unit(ms);
BENCHMARK(typedLetter)->Arg(720)->Arg(2160)->UseManualTime()->Unit(ms);
// One round is enough, as it already plays seven games.
BENCHMARK(heaviestFrame)->Arg(720)->Arg(2160)->Iterations(1)->UseManualTime()->Unit(ms);
BENCHMARK(buildBoard)->UseManualTime()->Unit(ms);
// The count is fixed because the library would otherwise choose it from the timed click alone,
// though each round also enters and solves a whole puzzle.
BENCHMARK(submit)->Iterations(300)->UseManualTime()->Unit(ms);

} // namespace
} // namespace crossword
