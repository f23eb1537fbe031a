/*
 * Holds the music crossword: a numbered map, and the answers and clues that belong on it. Each
 * answer is written out once, with the cell it starts from, and the cells for the rest of its
 * letters come from reading the map to the right or downwards. Crossings are not listed anywhere;
 * they arise where two such readings pass through the same number. Whoever replaces an answer has
 * to look for them in the grid.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

// Gives back the whole puzzle by value and leaves no shared data behind. It belongs to the group
// whose family begins in SetupState::entry, unlike the families of puzzles 1 to 5, which begin in
// SetupState::play.
PuzzleSource puzzle6() {
    using enum Direction;
    // INSTRUMENTALIST takes up the full width, 15 letters in cells 1 to 15, so it cannot grow by a
    // single letter. Several down words hang from it: NECKERCHIEF from the N in 2, MOSS from the M
    // in 7, ATOM from the A in 11 and TRUMPET from the T in 15. Cell 50 begins PIANIST across and
    // PICCOLO down. The latter passes through 60, 66, 75, 84 and 93 to 102, meeting CHIME,
    // FOOTSTOOL and VIOLIN on the way.
    return {
        .number = 6,
        .subject = "Strike Up the Band",
        .screen = "mc_lvl6_62",
        .scoreBox = "skor6",
        .family = familyOfPuzzles6To10,
        .grid = R"(
              1   2   3   4   5   6   7   8   9  10  11  12  13  14  15
              .  16   .   .   .   .  17   .   .   .  18   .   .   .  19
              .  20  21  22  23  24  25  26  27  28  29  30   .   .  31
              .  32   .   .   .   .  33   .   .   .  34   .   .   .  35
             36  37  38  39   .   .   .  40   .   .   .  41  42  43  44
              .  45   .   .   .   .   .  46   .  47   .   .   .   .  48
              .  49   .  50  51  52  53  54  55  56   .  57   .   .  58
              .  59   .  60   .   .   .  61   .  62   .  63   .  64   .
              .  65   .  66  67  68  69  70   .  71   .  72   .  73   .
              .  74   .  75   .   .   .   .  76   .  77  78  79  80  81
              .  82  83  84  85  86  87  88  89  90   .  91   .  92   .
              .   .   .  93   .   .  94   .  95   .  96  97  98  99   .
              . 100 101 102 103 104 105   . 106   .   .   .   . 107   .
              .   .   .   .   .   . 108 109 110 111 112 113 114 115   .
              . 116 117 118 119 120 121   . 122   .   .   .   .   .   .
        )",
        .words =
            {
                {1, across, "INSTRUMENTALIST", "Band member who plays rather than sings"},
                {20, across, "COMPOSITION", "A piece Mozart wrote, or a school essay"},
                {36, across, "BELL", "It has a clapper and goes ding-dong"},
                {41, across, "HARP", "Many-stringed instrument for an angel to pluck"},
                {50, across, "PIANIST", "Performer with eighty-eight keys and no locks"},
                {66, across, "CHIME", "Ring out the hour, as Big Ben does"},
                {77, across, "RADIO", "Tune it in to hear the hits on FM"},
                {82, across, "FOOTSTOOL", "Low padded perch for tired legs, by an armchair"},
                {96, across, "BEAT", "A drummer lays it down; a startled heart skips one"},
                {100, across, "VIOLIN", "A fiddle on its best behaviour"},
                {108, across, "OVERTURE", "The orchestra’s opener, before the curtain rises"},
                {116, across, "GUITAR", "Six strings for a rock star to strum"},
                {2, down, "NECKERCHIEF", "Square of cloth knotted under a Scout’s chin"},
                {50, down, "PICCOLO", "Pint-sized flute that plays the highest notes"},
                {7, down, "MOSS", "What a rolling stone never gathers"},
                {87, down, "TENOR", "Pavarotti was one of a famous three"},
                {40, down, "VOICE", "A singer with a sore throat may lose it"},
                {76, down, "CORNET", "Stubby brass horn, or a wafer for ice cream"},
                {47, down, "STEP", "One move in a dance, or one stair in a flight"},
                {11, down, "ATOM", "Tiny building block of a molecule"},
                {57, down, "OCTAVE", "Eight-note leap from one C to the next"},
                {64, down, "WHISTLE", "Make a tune through puckered lips"},
                {15, down, "TRUMPET", "Louis Armstrong blew his own"},
            },
    };
}

} // namespace crossword
