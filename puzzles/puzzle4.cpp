/*
 * Describes the seafaring crossword as a numbered grid with answers and clues laid over it. A word
 * is tied to the grid only by its first cell and its direction; its remaining cells follow from
 * the map. One cell is numbered out of turn, and the description says so itself, so that the odd
 * number can be traced back to its place in the count. The cells after it carry on as if it had
 * been numbered normally.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

// Needs nothing set up beforehand, since all it uses is literals and the constant for puzzles 2 to
// 5. Members that are not named in the braces keep their defaults.
PuzzleSource puzzle4() {
    using enum Direction;
    // Cell 140 stands in the ninth row where 67 would be due, after 66 and before 68. It has dots
    // on its left and right and above it, so it belongs to a single word, COVE, which goes down
    // through 140, 73, 83 and 90. The O is shared with AHOY and the E with LOBSTER. Cell 4 starts
    // two words, OCEANOGRAPHERS and OVERSLEEPS, so a start number does not identify an entry
    // without its direction, and both answers must begin with the same letter.
    return {
        .number = 4,
        .subject = "Life on the Waves",
        .screen = "mc_lvl4_52",
        .scoreBox = "skor4",
        .family = familyOfPuzzles2To5,
        .grid = R"(
              .   .   .   1   .   .   .   .   2   .   .   .   .   3   .
              .   4   5   6   7   8   9  10  11  12  13  14  15  16  17
              .  18   .  19   .  20   .   .  21   .  22   .   .  23   .
              .  24   .  25   .  26   .   .  27   .  28  29  30  31   .
             32  33  34  35  36   .   .   .  37   .  38   .   .  39   .
              .  40   .  41   .   .   .  42  43  44  45   .   .  46   .
              .  47   .  48  49  50  51   .   .   .   .  52  53  54  55
              .  56   .  57   .   .   .   .  58   .  59   .   .   .   .
              .  60   .  61   .  62   .  63  64  65  66   . 140   .   .
              .  68   .   .   .  69   .   .  70   .  71  72  73  74   .
             75  76  77  78  79  80  81   .  82   .   .   .  83   .   .
              .   .   .   .   .  84   .  85  86  87  88  89  90  91   .
             92  93  94  95  96  97   .   .  98   .  99   .   . 100   .
              .   .   .   .   . 101   .   . 102   . 103   .   . 104   .
            105 106 107 108 109 110 111   . 112   . 113   .   . 114   .
        )",
        .words =
            {
                {4, across, "OCEANOGRAPHERS", "Scientists who chart the deep and its currents"},
                {4, down, "OVERSLEEPS", "Snores right through the morning alarm"},
                {62, down, "MARINER", "Old salt, “Ancient” in a famous poem"},
                {92, across, "SALMON", "Pink-fleshed fish that leaps up waterfalls"},
                {105, across, "ICEBERG", "Frozen floating giant that shows only its tip"},
                {1, down, "PERISCOPE", "Tube that lets a submarine peep above the surface"},
                {8, down, "NET", "Full of holes, yet it holds a ton of fish"},
                {48, across, "OARS", "A rower pulls on a pair of them"},
                {2, down, "CRUISE", "Holiday aboard a floating hotel"},
                {42, across, "KEEL", "A ship’s backbone, best kept “even”"},
                {13, down, "PUPIL", "One is in class, and one is in your eye"},
                {3, down, "TRAWLER", "Fishing boat that tows a huge mesh bag for cod"},
                {52, across, "SURF", "Ride the waves standing on a board"},
                {140, down, "COVE", "Snug little bay, a favourite with smugglers"},
                {85, across, "LOBSTER", "Big-clawed shellfish that turns red when cooked"},
                {88, down, "SAND", "What beach castles are built from"},
                {63, across, "ROPE", "Thick cord for mooring, or for a tug-of-war"},
                {58, down, "PORPOISE", "The dolphin’s shy, blunt-nosed cousin"},
                {91, down, "REEF", "Coral ridge such as the Great Barrier"},
                {32, across, "CREST", "The foamy top of a wave"},
                {59, down, "SEA", "It may be Red, Black or Caribbean"},
                {28, across, "PROW", "A ship’s pointed front, rhyming with “now”"},
                {71, across, "AHOY", "Lookout’s cry: “Ship ___!”"},
                {75, across, "ESTUARY", "Wide river mouth where the tide comes in"},
            },
        .standIn = {{.cell = 140, .inPlaceOf = 67}},
    };
}

} // namespace crossword
