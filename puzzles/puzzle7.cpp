/*
 * Specifies the travel crossword, in which not every cell belongs to a word. Most letters come
 * from the answers, laid over the numbered grid from their start cells. Two cells lie outside all
 * of the answers, and so the description gives their letters and clues one by one. Between them,
 * the word list and the lone cells account for the whole grid, and a new numbered cell has to be
 * covered by one or the other.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

// Assembles the words and the lone cells side by side, because a single letter has no direction
// and would not fit the form of a word entry. Its letter is a character in single quotes, whereas
// an answer is a string.
PuzzleSource puzzle7() {
    using enum Direction;
    // Cell 117 is cut off by dots above it and on both sides, and the bottom row has nothing below
    // it. Cell 99 is less obvious: it has 93 above and 111 below, but those letters are the R of
    // TRAIN and the O of HORN, and no down word is listed through them. Without their own entries,
    // neither cell would have a letter. Compare cell 100 nearby, which needs none, as it is the O
    // near the end of TRANSPORTATION, between 95 and 113.
    return {
        .number = 7,
        .subject = "Going Places",
        .screen = "mc_lvl7_67",
        .scoreBox = "skor7",
        .family = familyOfPuzzles6To10,
        .grid = R"(
              .   .   .   1   .   2   .   3   .   4   .   .   5   .   .
              6   .   7   8   9  10  11  12  13  14  15  16  17  18  19
             20   .   .  21   .  22   .  23   .  24   .   .  25   .  26
             27   .   .  28   .  29   .  30   .  31  32  33  34   .  35
             36  37  38  39   .  40   .  41   .   .   .   .   .   .  42
             43   .   .  44   .  45   .  46   .  47  48  49  50  51  52
             53   .  54  55  56  57  58  59  60   .   .   .   .   .  61
              .   .   .  62   .   .   .   .   .   .  63  64  65  66  67
             68   .   .  69  70  71  72  73  74  75   .  76   .   .  77
             78   .   .  79   .   .  80   .   .   .   .  81   .   .  82
             83   .   .  84   .   .  85   .   .  86  87  88  89  90  91
             92  93  94  95  96   .  97   .   .   .   .   .   .   .  98
              .  99   . 100   . 101 102 103 104 105 106 107 108   . 109
            110 111 112 113   .   . 114   .   . 115   .   .   .   . 116
              .   .   .   . 117   . 118 119 120 121 122 123 124   .   .
        )",
        .words =
            {
                {7, across, "TRANSATLANTIC", "Like an ocean crossing from London to New York"},
                {31, across, "TRIP", "A short outing, or a stumble on the way"},
                {36, across, "VANS", "Boxy vehicles that bring parcels to the door"},
                {47, across, "TICKET", "Buy one to ride; get one for parking badly"},
                {54, across, "JOURNEY", "However long, it begins with a single step"},
                {63, across, "WHEEL", "A unicycle gets by with just one"},
                {69, across, "TRACTOR", "Farm vehicle with a queue of cars behind it"},
                {86, across, "HELMET", "A motorcyclist’s hard hat"},
                {92, across, "TRAIN", "It follows a locomotive, or a bride"},
                {101, across, "VACATION", "What an American calls a summer holiday"},
                {110, across, "HORN", "A car has one to honk, a unicorn one for show"},
                {118, across, "STEWARD", "He serves the passengers on a ship or plane"},
                {6, down, "DRIVER", "A chauffeur, or the longest club in a golf bag"},
                {68, down, "RAFT", "Castaway’s vessel of lashed-together logs"},
                {1, down, "TRANSPORTATION", "Buses, ferries and all means of getting about"},
                {2, down, "SNEAKER", "American gym shoe that sounds rather stealthy"},
                {72, down, "COMPASS", "Pocket guide whose needle always knows north"},
                {3, down, "BAGGAGE", "It is claimed at airports, and can be emotional"},
                {4, down, "FLAT", "Like a pancake, or a football after a puncture"},
                {105, down, "TOW", "Pull a broken-down car along on a rope"},
                {64, down, "HULL", "A ship’s body, or a port in Yorkshire"},
                {5, down, "STOP", "Where you wait for a bus; what a red light says"},
                {19, down, "CONSTELLATION", "Orion or any other dot-to-dot in the night sky"},
            },
        .loneCells =
            {
                {99, 'X', "The letter that marks the spot on a map"},
                {117, 'U', "Letter that names a driver’s about-turn"},
            },
    };
}

} // namespace crossword
