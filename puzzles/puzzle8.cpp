/*
 * Sets out the science crossword: the shape of the grid, the answers upon it, their clues and a
 * single letter that stands alone. The answers are placed by start cell and direction, and the map
 * supplies the path for the rest of each word. The lone letter is tied to its cell directly,
 * having no path to follow. As the parts refer to one another by number only, renumbering the grid
 * means going through both lists as well.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

// Can be called at any time and as often as needed, since it reads only constants. The grid is a
// raw string, so its line breaks and indentation are part of the text, and a comment written
// between its rows would become part of the grid too.
PuzzleSource puzzle8() {
    using enum Direction;
    // CO2 shows that an answer may contain a digit. It occupies 83, 84 and 85; its O is shared
    // with OZONE, which comes down through 69, 79 and 84, but the 2 in cell 85 has dots above and
    // below and so crosses nothing. Cell 1 touches 7 only at a corner, which joins no word, and
    // therefore gets its E from the lone cells. Cell 7 itself starts both MICROBIOLOGIST and
    // MULTIPLICATION, each 14 letters long, one ending at the right edge in 20 and the other at
    // the bottom in 118.
    return {
        .number = 8,
        .subject = "The Science Lab",
        .screen = "mc_lvl8_72",
        .scoreBox = "skor8",
        .family = familyOfPuzzles6To10,
        .grid = R"(
              1   .   .   .   .   2   .   3   .   .   4   .   5   .   6
              .   7   8   9  10  11  12  13  14  15  16  17  18  19  20
              .  21   .  22   .  23   .  24   .   .  25   .  26   .  27
              .  28   .  29  30  31  32  33   .  34  35  36  37  38  39
             40  41  42  43   .  44   .  45   .   .  46   .  47   .  48
              .  49   .  50   .  51   .  52  53  54  55   .  56   .  57
             58  59  60  61   .  62   .   .   .   .   .   .  63   .   .
              .  64   .  65   .  66   .  67  68  69  70  71  72  73  74
             75  76  77   .   .  78   .   .   .  79   .   .  80   .  81
              .  82   .   .   .   .   .   .  83  84  85   .  86   .  87
              .  88  89  90  91  92  93  94   .  95   .  96   .   .  97
              .  98   .   .   .   .   .   .   .  99   . 100 101 102 103
              . 104 105 106 107 108 109   . 110   .   . 111   .   . 112
              . 113   .   . 114   .   .   . 115   .   . 116   .   . 117
              . 118 119 120 121 122 123   . 124 125 126 127 128 129 130
        )",
        .words =
            {
                {7, across, "MICROBIOLOGIST", "Expert on yeasts, amoebas and all tiny life"},
                {29, across, "REACT", "What chemicals do when they meet and change"},
                {34, across, "MIRROR", "Glass that gives you time for reflection"},
                {40, across, "STIR", "Swirl with a spoon until the sugar dissolves"},
                {52, across, "NEON", "Noble gas that glows in bright city signs"},
                {58, across, "SPIN", "Whirl like a top, or make thread from wool"},
                {67, across, "FOOTNOTE", "Small print that an asterisk sends you down to"},
                {75, across, "TIN", "Metal that joins copper to make bronze"},
                {83, across, "CO2", "Formula for the gas that puts the fizz in soda"},
                {88, across, "ANATOMY", "The study of how a body is put together"},
                {100, across, "RUST", "Flaky orange coat that iron puts on in the rain"},
                {104, across, "IODINE", "Element that could sign its name “I”"},
                {118, across, "NICKEL", "Metal that is worth five cents in America"},
                {124, across, "NEUTRON", "Particle in the nucleus that is free of charge"},
                {7, down, "MULTIPLICATION", "What the times tables teach"},
                {9, down, "CURRENT", "Flow of charge, measured in amps"},
                {107, down, "INK", "Squids squirt it and pens run out of it"},
                {2, down, "POTASSIUM", "Element K, for which bananas are famous"},
                {3, down, "PISTON", "It pumps up and down in an engine’s cylinder"},
                {110, down, "ION", "Atom that has picked up a charge"},
                {69, down, "OZONE", "Gas whose layer is the planet’s sunscreen"},
                {4, down, "MOTION", "Newton laid down three laws of it"},
                {96, down, "ORBIT", "The loop that gravity keeps a satellite in"},
                {5, down, "MICROSCOPE", "It makes a big deal of whatever is on the slide"},
                {6, down, "STARCH", "Carbohydrate in potatoes and stiff collars"},
                {74, down, "ELECTRON", "The atom’s tiny, ever-negative particle"},
            },
        .loneCells =
            {
                {1, 'E', "The letter that equals mc², said Einstein"},
            },
    };
}

} // namespace crossword
