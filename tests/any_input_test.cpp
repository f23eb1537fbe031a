/*
 * Feeds long runs of random input to a player and checks rules that hold after any event. A
 * `Sight` is taken after each event and compared with the one before: letters may change only by
 * typing or erasing, and a puzzle may be left only by an armed button. Scores are recounted from
 * the visible letters, and in samples a screen painted by changes alone is compared with one
 * painted in full.
 */
#include "tests/support/player.h"
#include "tests/support/random_input.h"
#include "tests/support/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace crossword {
namespace {

using Kind = InputEvent::Kind;

// What a player can see of the puzzle between two events.
struct Sight {
    // Stays 0 while no board is shown.
    int puzzle = 0;
    int state = 0;
    // Holds filled cells only, so an empty box has no entry.
    std::map<int, std::string> letters;
    std::vector<Rect> waysOut;
};

Sight look(const Player& player) {
    Sight sight;
    const PuzzleBoard* board = player.shownBoard();
    if (board == nullptr) {
        return sight;
    }
    const PuzzleDefinition& puzzle = board->definition();
    sight.puzzle = puzzle.number;
    sight.state = board->frame();
    for (const Cell& cell : puzzle.cells) {
        const auto& box = board->member<TextBox>(puzzle.family.inputBox(cell.number));
        if (!box.text().empty()) {
            sight.letters[cell.number] = box.text();
        }
    }
    // Only the paused and result states have an overlay with ways out of the puzzle.
    if (sight.state >= PuzzleBoard::pausedState) {
        const Panel& overlay = sight.state == PuzzleBoard::pausedState
                                   ? board->member<Panel>("mc_jeda_34")
                                   : player.resultOverlay();
        for (const char* name : {"hom", "nex"}) {
            // A button counts only while it is armed, as before that it cannot lead out.
            if (const Element* button = overlay.findMember(name);
                button != nullptr && button->isArmed()) {
                sight.waysOut.push_back(button->bounds());
            }
        }
    }
    return sight;
}

// Recounts the score from the visible letters, independently of the game. A word with one missing
// or wrong letter does not count, and lower case matches the expected capital.
int completeWords(const PuzzleDefinition& puzzle, const Sight& sight) {
    return static_cast<int>(std::ranges::count_if(puzzle.words, [&](const Word& word) {
        return std::ranges::all_of(word.cells, [&](int cell) {
            const auto found = sight.letters.find(cell);
            return found != sight.letters.end() &&
                   std::toupper(found->second.front()) == puzzle.cell(cell).expected;
        });
    }));
}

// Whether `event` is the player's typing or erasing, and did just that to one cell.
bool isEditedBy(const InputEvent& event, const Sight& before, const Sight& after) {
    std::vector<std::pair<int, std::string>> added;
    std::vector<std::pair<int, std::string>> removed;
    // Overwriting a letter shows up in both lists: j replaced by k in cell 28 adds {28, "k"} and
    // removes {28, "j"}. The maps are sorted, as set_difference requires.
    std::ranges::set_difference(after.letters, before.letters, std::back_inserter(added));
    std::ranges::set_difference(before.letters, after.letters, std::back_inserter(removed));
    // Once the puzzle is paused or submitted, no event may edit a letter.
    if (before.state >= PuzzleBoard::pausedState) {
        return false;
    }
    if (event.kind == Kind::key && (event.key == Key::backspace || event.key == Key::del)) {
        return added.empty() && removed.size() == 1;
    }
    // Exactly the typed character must have appeared, and a removed letter is accepted only from
    // the same cell. Retyping the same letter changes nothing and is covered by the caller's
    // equality check.
    return event.kind == Kind::text && added.size() == 1 && added[0].second == event.text &&
           event.text.size() == 1 && std::isalnum(event.text[0]) != 0 &&
           (removed.empty() || (removed.size() == 1 && removed[0].first == added[0].first));
}

void expectLettersAreSafe(const InputEvent& event, const Sight& before, const Sight& after) {
    if (before.puzzle == after.puzzle) {
        EXPECT_TRUE(before.letters == after.letters || isEditedBy(event, before, after));
        return;
    }
    // A change of puzzle must leave no letters on the new board. It also has to come from a
    // release over a way out seen before the event, since the overlay is gone afterwards. From the
    // puzzle select, where the number is 0, any event may open a puzzle.
    EXPECT_TRUE(after.letters.empty());
    const bool isOnWayOut = std::ranges::any_of(
        before.waysOut, [&](const Rect& button) { return button.contains(event.point); });
    EXPECT_TRUE(before.puzzle == 0 || (event.kind == Kind::release && isOnWayOut));
}

struct Trial {
    unsigned seed;
    int width;
    int height;
};

// The surfaces are of whole, odd and tiny scales.
constexpr std::array<Trial, 4> trials{
    {{1, 1280, 720}, {2, 1003, 777}, {3, 1531, 811}, {4, 211, 97}}};

void playAtRandom(const Trial& trial, int eventCount) {
    constexpr int paintedInARow = 25;
    Player player;
    RandomInput input(trial.seed, player);
    Screen changesOnly(trial.width, trial.height);
    Screen everything(trial.width, trial.height);
    std::set<std::pair<int, int>> statesReached;
    int bestScore = 0;

    Sight before;
    // Stops at the first failure, so the trace names the event that caused it.
    for (int count = 0; count < eventCount && !testing::Test::HasFailure(); ++count) {
        SCOPED_TRACE("event " + std::to_string(count));
        const int sinceSample = count % 500;
        // Of every 500 events the last 475 are not painted, so this screen has to be brought up to
        // date before changes alone can keep it right.
        if (sinceSample == 0) {
            changesOnly.paintAll(player.stage());
        }
        const InputEvent event = input.next();
        event.sendTo(player.stage());
        // With 60,000 events this makes 120 samples of 25 pictures, or 3,000 comparisons.
        if (sinceSample < paintedInARow) {
            changesOnly.paintChanges(player.stage());
            everything.paintAll(player.stage());
            EXPECT_EQ(changesOnly.firstDifferenceFrom(everything), "");
        }

        Sight after = look(player);
        expectLettersAreSafe(event, before, after);
        // Checked after each event in this state, so a score that drifts from the letters later on
        // is noticed too.
        if (after.state == PuzzleBoard::resultState) {
            EXPECT_EQ(player.score(), completeWords(player.puzzle(), after));
            bestScore = std::max(bestScore, player.score());
        }
        // Counts the states from play upwards; the entry state is left out.
        if (after.state >= PuzzleBoard::playState) {
            statesReached.emplace(after.puzzle, after.state);
        }
        before = std::move(after);
    }
    // Three states for each of ten puzzles make 30 pairs. Fewer would mean that the random input
    // never got to some of them.
    EXPECT_EQ(statesReached.size(), 3 * puzzleCount) << "each puzzle played, paused and submitted";
    // At least two words must have been completed at once, or the score check would have compared
    // little more than zeros.
    EXPECT_GT(bestScore, 1);
}

class AnyInput : public testing::TestWithParam<Trial> {};

TEST_P(AnyInput, KeepsScoresLettersAndPictureRight) { playAtRandom(GetParam(), 60'000); }

// A million events in all. Run it with --gtest_also_run_disabled_tests.
TEST_P(AnyInput, DISABLED_AtLength) {
    Trial trial = GetParam();
    // Moves the seeds to 101 to 104, so the long run plays other sequences than the short one.
    trial.seed += 100;
    playAtRandom(trial, 250'000);
}

// The seed becomes the test's name, so no two trials may share one.
INSTANTIATE_TEST_SUITE_P(Seed, AnyInput, testing::ValuesIn(trials),
                         [](const auto& test) { return std::to_string(test.param.seed); });

} // namespace
} // namespace crossword
