/*
 * Shows the result of a submitted puzzle. When the panel reaches its waiting frame it stops,
 * compares the stored score with the puzzle's three thresholds, shows the trophies won and arms
 * the buttons that lead on through the host.
 */
#include "screens/result_overlay.h"

namespace crossword {
namespace {

struct Grading {
    const char* overlay; // `menang` means "win".
    TrophyThresholds thresholds;
};

// Indexed by puzzle number minus one. A score of 12 in puzzle 9 meets 1 and 10 but not 20, so it
// wins `piala9_1` and `piala9_2`.
constexpr std::array<Grading, puzzleCount> gradings{{
    {"mc_menang1_38", {1, 10, 22}},
    {"mc_menang2_46", {1, 10, 22}},
    {"mc_menang3_51", {1, 15, 25}},
    {"mc_menang4_56", {1, 10, 22}},
    {"mc_menang5_61", {1, 10, 22}},
    {"mc_menang6_66", {1, 10, 18}},
    {"mc_menang7_71", {1, 10, 18}},
    {"mc_menang8_76", {1, 10, 20}},
    {"mc_menang9_81", {1, 10, 20}},
    {"mc_menang10_86", {1, 10, 20}},
}};

} // namespace

ResultOverlay::ResultOverlay(RootScreen& root, int puzzle)
    : Panel(gradings.at(puzzle - 1).overlay, waitingFrame), root_(root), puzzle_(puzzle) {
    onFrame(waitingFrame, [this] { awardTrophiesAndWait(); });
}

// `piala` means "trophy".
std::string ResultOverlay::trophyName(int trophy) const {
    return "piala" + std::to_string(puzzle_) + "_" + std::to_string(trophy);
}

int ResultOverlay::threshold(int trophy) const {
    return gradings.at(puzzle_ - 1).thresholds.at(trophy - 1);
}

void ResultOverlay::awardTrophiesAndWait() {
    // All trophies are hidden first, as the loop below only shows those won.
    for (int trophy = 1; trophy <= trophyCount; ++trophy) {
        member(trophyName(trophy)).hide();
    }
    stop();
    const int score = root_.scores().of(puzzle_);
    for (int trophy = 1; trophy <= trophyCount; ++trophy) {
        if (score >= threshold(trophy)) {
            member(trophyName(trophy)).show();
        }
    }
    member("hom").markWithHandCursor().arm("gohom", [this] { gohom(); });
    // Puzzle 10 has no successor, so `gonex` can never ask for the score of a puzzle 11.
    if (hasNext()) {
        member("nex").markWithHandCursor().arm("gonex", [this] { gonex(); });
    }
}

// Home: to the puzzle select.
void ResultOverlay::gohom() { root_.host().showNoPuzzle(); }

// Next: straight into the following puzzle, with no loading transition.
void ResultOverlay::gonex() {
    // This path bypasses the puzzle select, so the next puzzle's old score is cleared here.
    root_.scores().of(puzzle_ + 1) = 0;
    root_.host().showPuzzle(puzzle_ + 1);
}

} // namespace crossword
