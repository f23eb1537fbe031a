/*
 * Provides the gardening crossword, pairing a grid of numbered cells with the answers that fill
 * it. The numbers are labels rather than a strict count: they mostly rise in reading order, but
 * the grid has neither a 49 nor a 67, and one cell is called 140. The number of cells can
 * therefore not be read off the highest label. Answers reach their cells by following the map from
 * the start cell, so such jumps do not disturb them.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

// Selects the family for puzzles 2 to 5, then adds what is special to this puzzle, including the
// note on its renumbered cell. Nothing is computed or checked here, so a slip in a number or an
// answer would still compile.
PuzzleSource puzzle5() {
    using enum Direction;
    // No entry starts at 140, but the cell is still in use: NECTAR goes down from 65 through 140,
    // 81, 88, 98 and 107, which makes the E its letter. Searching the word list for 140 would not
    // reveal that. Cells 50 and 90 each start a word in both directions, PEA with POND and
    // SYCAMORE with SEED. In the seventh column, the dot between 37 and 50 keeps TULIP, which ends
    // in the P of 37, apart from POND, which begins with the P of 50.
    return {
        .number = 5,
        .subject = "In the Garden",
        .screen = "mc_lvl5_57",
        .scoreBox = "skor5",
        .family = familyOfPuzzles2To5,
        .grid = R"(
              .   1   .   .   2   .   3   .   4   .   .   .   .   .   .
              5   6   7   8   9  10  11  12  13  14  15  16  17   .  18
              .  19   .   .  20   .  21   .  22   .   .  23   .   .  24
              .  25   .   .  26   .  27   .  28  29  30  31   .   .  32
             33  34  35   .  36   .  37   .  38   .   .  39  40  41  42
              .  43   .   .  44   .   .   .  45   .   .  46   .   .  47
              .  48   .   .   .   .  50  51  52   .   .  53   .   .  54
             55  56  57  58  59   .  60   .  61   .  62  63  64  65  66
              .  68   .   .   .   .  69   .   .  70   .  71   . 140   .
             72  73  74  75  76  77  78   .   .  79   .  80   .  81   .
              .  82   .   .  83   .   .   .   .  84  85  86  87  88  89
             90  91  92  93  94  95  96  97   .   .   .   .   .  98   .
             99   . 100   . 101   .   .   . 102 103 104 105 106 107   .
            108   . 109   . 110   .   .   .   .   . 111   . 112   .   .
            113 114 115   . 116 117 118 119 120 121 122   . 123   .   .
        )",
        .words =
            {
                {5, across, "HORTICULTURAL", "Like a society for growers of fruit and veg"},
                {1, down, "CONSERVATORY", "Glass room for plants, or a school of music"},
                {33, across, "BEE", "Busy buzzer that dances to give directions"},
                {55, across, "DAISY", "Little white lawn flower picked for chains"},
                {72, across, "ROSEBUD", "Tightly furled bloom-to-be on a thorny stem"},
                {90, across, "SYCAMORE", "In Britain a big maple, in America a plane tree"},
                {90, down, "SEED", "Sow it, water it and wait"},
                {2, down, "WILLOW", "Tree that weeps beside the river"},
                {3, down, "TULIP", "Cup-shaped bloom that stripes Dutch fields"},
                {102, across, "POPLAR", "Tall, slim tree, one letter short of “well liked”"},
                {4, down, "STOWAWAY", "Secret passenger hiding in the hold"},
                {28, across, "WEED", "A dandelion, when it is in the wrong place"},
                {16, down, "AUDITORIUM", "The part of a concert hall with all the seats"},
                {62, across, "PRUNE", "Snip back a shrub; also a dried plum"},
                {84, across, "TOMATO", "Red greenhouse crop that ends up as ketchup"},
                {65, down, "NECTAR", "Sweet drink that flowers serve to butterflies"},
                {18, down, "THISTLE", "Scotland’s prickly purple emblem"},
                {39, across, "IRIS", "Flower that shares its name with part of the eye"},
                {50, across, "PEA", "Tiny green vegetable that kept a princess awake"},
                {50, down, "POND", "Tiny garden lake, home to ducks and goldfish"},
                {70, down, "POT", "Terracotta home for a geranium"},
                {76, down, "BAMBOO", "Giant grass that gives canes and feeds pandas"},
                {113, across, "DIG", "Put a spade to work"},
                {92, down, "CLOG", "Wooden shoe, or what leaves do to a drain"},
                {116, across, "ORCHARD", "Where apple trees stand in rows"},
                {104, down, "POD", "Green case that you split to shell beans"},
                {106, down, "ANT", "Tiny six-legged worker that lives in a hill"},
            },
        .standIn = {{.cell = 140, .inPlaceOf = 67}},
    };
}

} // namespace crossword
