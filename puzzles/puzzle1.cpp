/*
 * Supplies the content of the food crossword as one value: a map of 15 by 15 positions and a list
 * of answers with their clues. The two halves meet through the cell numbers, because an entry
 * names the cell of its first letter and the other letters follow the map from there. Editing
 * either half therefore means checking it against the other. Names shared within a group of
 * puzzles come from the naming family instead.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

// Builds the value anew on each call and keeps nothing in between. Direction is opened up inside
// the body only, so the short names across and down do not spread into the namespace.
PuzzleSource puzzle1() {
    using enum Direction;
    // Cell 3 shows how words must agree. MOUTHWATERING fills cells 1 to 13 and puts a U there;
    // UNDERSTANDABLE starts on that U and goes down through 14, 20, 32 and 39, where its R is also
    // the R of TART. Touching cells do not always form a word: 61 and 62 stand side by side, yet
    // belong to TUNA and CEREAL, which both go down. The entries follow no order of number, so
    // only the cell and direction in each one place it.
    return {
        .number = 1,
        .subject = "Something Tasty",
        .screen = "mc_lvl1_23",
        .scoreBox = "skor",
        .family = familyOfPuzzle1,
        .grid = R"(
              1   2   3   4   5   6   7   8   9  10  11  12  13   .   .
              .   .  14   .   .   .  15   .   .  16   .   .  17   .  18
             19   .  20   .  21  22  23  24  25  26   .  27  28  29  30
             31   .  32   .   .   .  33   .   .  34   .   .  35   .  36
             37  38  39  40   .   .  41  42  43  44  45   .  46   .  47
              .   .  48   .   .   .  49   .   .  50   .   .   .   .  51
              .  52  53  54  55   .  56   .  57  58  59  60   .  61  62
              .   .  63   .   .   .  64   .   .  65   .   .   .  66   .
             67  68  69  70   .  71  72  73  74  75  76  77   .  78   .
             79   .  80   .  81   .  82   .   .  83   .   .  84  85  86
             87  88  89  90  91  92   .  93   .  94   .   .   .   .   .
             95   .  96   .  97   .   .  98   .  99 100 101 102 103 104
            105   . 106   . 107   .   . 108   .   .   . 109   .   . 110
              . 111 112 113 114 115 116 117 118 119 120 121 122   . 123
              .   .   .   . 124   .   . 125   .   .   .   .   .   . 126
        )",
        .words =
            {
                {1, across, "MOUTHWATERING", "Looking so tasty that it makes you drool"},
                {27, across, "CAKE", "Birthday treat with candles on top"},
                {21, across, "RELIEF", "“Phew, that was close! What a ___!”"},
                {37, across, "TART", "Little open pie baked by the Queen of Hearts"},
                {3, down, "UNDERSTANDABLE", "Clear enough to follow, or easy to forgive"},
                {41, across, "GREEN", "The colour of peas, spinach and broccoli"},
                {52, across, "STEW", "Meat and vegetables cooked slowly in gravy"},
                {87, across, "PEANUT", "It grows underground and makes a crunchy “butter”"},
                {111, across, "REFRIGERATOR", "Cold kitchen cupboard, by its full name"},
                {7, down, "ALLIGATORS", "Crocodiles’ snappy cousins in Florida"},
                {61, down, "TUNA", "Big fish in a small can, often mixed with mayo"},
                {71, across, "GROCERY", "Kind of store where you do the food shopping"},
                {10, down, "REFRESHMENTS", "Drinks and snacks served to perk up guests"},
                {57, across, "CHEF", "Restaurant cook in a tall white hat"},
                {13, down, "GRAPE", "It grows in a bunch and dries into a raisin"},
                {67, across, "MENU", "The list a waiter hands you to choose from"},
                {104, down, "EGGS", "Hens lay them and we scramble them"},
                {18, down, "CEREAL", "Cornflakes or any other breakfast from a box"},
                {67, down, "MAPLE", "Canadian tree that gives syrup for pancakes"},
                {84, across, "JAM", "Strawberry spread, or traffic that is stuck"},
                {99, across, "SIZZLE", "What sausages do noisily in a hot pan"},
                {81, down, "HUNGRY", "How you feel when your tummy rumbles"},
                {101, down, "ZOO", "Place to visit lions, giraffes and penguins"},
                {93, down, "HONEY", "Sweet, sticky gold made by bees"},
                {19, down, "EAT", "Chew and swallow your dinner"},
            },
    };
}

} // namespace crossword
