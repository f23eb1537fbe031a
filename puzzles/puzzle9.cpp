/*
 * Writes down puzzle 9 as a `PuzzleSource`: its names, its grid of cells 1 to 120 and the 27
 * answers that start in those cells. Nothing is worked out or checked here. `define` later walks
 * each answer through the grid, derives the printed numbers and throws if crossing answers
 * disagree or a cell is left without a letter, so grid and words have to change together.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

PuzzleSource puzzle9() {
    using enum Direction;
    // The fields follow the order of their declaration, as designated initializers require. Dots
    // in the grid count as squares: cell 61 has index 113, so it lies in row 113 / 15 = 7 and
    // column 113 % 15 = 8, counted from 0. A dropped dot would shift all later cells by one
    // square. CAMEO and COMEDIAN both start in cell 61, one across and one down, so they share its
    // C and its printed number.
    return {
        .number = 9,
        .subject = "Stage and Screen",
        .screen = "mc_lvl9_77",
        .scoreBox = "skor9",
        .family = familyOfPuzzles6To10,
        .grid = R"(
              .   .   .   .   .   .   1   .   .   2   .   3   .   .   4
              .   5   6   7   8   9  10  11  12  13  14  15  16  17  18
              .   .  19   .   .   .  20   .   .  21   .  22   .   .  23
             24   .  25   .  26  27  28  29   .  30   .  31  32  33  34
             35   .  36   .   .   .   .   .   .  37   .   .   .   .  38
             39  40  41  42  43  44   .   .  45  46  47  48  49   .  50
             51   .  52   .  53   .   .   .   .   .  54   .   .   .   .
              .  55  56  57  58  59  60   .  61  62  63  64  65   .   .
             66   .  67   .  68   .   .   .  69   .   .   .  70   .   .
             71   .  72   .   .   .   .   .  73   .  74  75  76  77   .
             78  79  80  81  82  83  84  85  86  87   .   .  88   .  89
             90   .   .  91   .   .   .   .  92   .  93   .  94   .  95
             96   .   .  97   .   .  98   .  99   . 100   .   .   . 101
            102 103 104 105 106   . 107 108 109 110 111   .   .   . 112
              .   .   . 113   .   . 114   . 115   . 116 117 118 119 120
        )",
        .words =
            {
                {5, across, "CINEMATOGRAPHY", "The art of lighting and shooting a film"},
                {26, across, "JOKE", "It ends in a punchline"},
                {31, across, "EXIT", "Stage direction: “___, pursued by a bear”"},
                {39, across, "ACTORS", "Cast members, both leading and supporting"},
                {45, across, "USHER", "Aisle worker who puts you in your place"},
                {55, across, "STALLS", "Seats in a London theatre, or stands at a market"},
                {61, across, "CAMEO", "Big name’s tiny part, or a carved brooch"},
                {74, across, "REEL", "Spool of film, or a lively Scottish dance"},
                {78, across, "RINGMASTER", "Red-coated announcer in charge of the big top"},
                {102, across, "STARS", "They shine in Hollywood and come out at night"},
                {107, across, "DRAMA", "Subject taught at stage school, or a lot of fuss"},
                {116, across, "PROPS", "Fake swords, rubber chickens and other stage kit"},
                {24, down, "PLAY", "Hamlet is one, and it is what children do"},
                {66, down, "CIRCUS", "Travelling show where clowning around is a job"},
                {6, down, "INVITATION", "Card that asks you to a party and says “RSVP”"},
                {81, down, "GENRE", "Western, musical or sci-fi, as a category"},
                {43, down, "ROLE", "Part to learn that sounds like a bit of bread"},
                {1, down, "MASK", "The Phantom hides half his face behind one"},
                {98, down, "ODD", "Like one, three, five and a sock with no partner"},
                {61, down, "COMEDIAN", "Stand-up who hopes to be laughed at"},
                {2, down, "AGENTS", "They take ten per cent, and some are secret"},
                {47, down, "HAM", "Hopeless overactor, fit for a sandwich"},
                {93, down, "CLAP", "Put your hands together at the curtain call"},
                {3, down, "FAME", "Celebrity, said to last fifteen minutes"},
                {65, down, "OPERA", "Carmen or Aida, where even quarrels are sung"},
                {4, down, "OYSTER", "Tight-lipped keeper of a pearl"},
                {89, down, "WINGS", "Where performers wait; what fairies wear"},
            },
    };
}

} // namespace crossword
