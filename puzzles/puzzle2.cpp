/*
 * Defines the animal crossword: which positions exist, which answers lie on them and what clue
 * goes with each. Cells are numbered in reading order, so an across word covers consecutive
 * numbers, while a down word jumps by however many cells lie between one row and the next. Adding
 * or removing a cell would shift the later numbers and with them the start cells in the word list.
 * Grid and words therefore have to be changed together.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

// Returns a complete description in a single expression, so there is no half-filled puzzle to be
// seen at any point. The family is the one for puzzles 2 to 5, while the screen and score box
// names belong to this puzzle alone.
PuzzleSource puzzle2() {
    using enum Direction;
    // A dot is what ends a word. In the sixth column APES runs through 3, 11, 22 and 28, then
    // comes a dot, and CALF begins below it with 45, 51, 57 and 64; a number in place of that dot
    // would join the two into one run. The length of an answer has to match its run:
    // HIPPOPOTAMUSES has 14 letters for cells 6 to 19, and BRONTOSAURUS has 12 for cells 108 to
    // 119, where its final S also ends ELEPHANTS.
    return {
        .number = 2,
        .subject = "Animal Kingdom",
        .screen = "mc_lvl2_41",
        .scoreBox = "skor2",
        .family = familyOfPuzzles2To5,
        .grid = R"(
              .   1   .   2   .   3   .   4   .   5   .   .   .   .   .
              6   7   8   9  10  11  12  13  14  15  16  17  18  19   .
              .  20   .  21   .  22   .  23   .  24   .   .  25   .   .
              .  26   .  27   .  28   .  29   .  30   .   .  31   .   .
              .  32   .  33   .   .   .   .  34  35  36  37  38  39  40
             41  42  43  44   .  45   .   .   .  46   .   .   .  47   .
              .  48   .  49  50  51  52  53   .   .   .  54   .  55   .
              .  56   .   .   .  57   .   .  58   .  59  60  61  62   .
              .  63   .   .   .  64   .   .  65   .   .  66   .   .  67
              .  68   .  69   .   .  70   .  71  72  73  74   .   .  75
             76  77  78  79  80  81  82   .  83   .   .  84  85  86  87
              .   .   .  88   .   .  89   .   .  90   .  91   .   .  92
             93   .   .  94   .  95  96  97  98  99   . 100 101 102 103
            104   .   .   .   .   .   .   .   . 105   . 106   .   . 107
            108 109 110 111 112 113 114 115 116 117 118 119   .   .   .
        )",
        .words =
            {
                {6, across, "HIPPOPOTAMUSES", "Huge African “river horses” that love mud"},
                {1, down, "NIGHTINGALE", "Bird famous for singing sweetly after dark"},
                {34, across, "PEACOCK", "Proud bird with a fan of eyes for a tail"},
                {49, across, "LLAMA", "The alpaca’s bigger cousin, known to spit"},
                {41, across, "MICE", "They squeak and scatter when the cat comes home"},
                {59, across, "CLAW", "A kitten’s sharp nail or a crab’s pincer"},
                {71, across, "WASP", "Striped stinger that gatecrashes picnics"},
                {84, across, "HIVE", "Home, sweet home for honeybees"},
                {76, across, "TERRIER", "Plucky little dog: Yorkshire or Jack Russell"},
                {108, across, "BRONTOSAURUS", "Long-necked dinosaur, the “thunder lizard”"},
                {100, across, "NEST", "A robin builds one to keep its eggs in"},
                {95, across, "PANDA", "Black-and-white bamboo muncher from China"},
                {3, down, "APES", "Gorillas, gibbons and chimps, but not monkeys"},
                {5, down, "SMILES", "Looks happy for the camera"},
                {18, down, "ECHO", "Shout in a cave and it shouts back"},
                {39, down, "CROW", "Black bird that caws, or what roosters do at dawn"},
                {67, down, "BLEATS", "Says “baa”"},
                {54, down, "ELEPHANTS", "They take their trunks everywhere they go"},
                {90, down, "LAIR", "Wild beast’s den that rhymes with “bear”"},
                {93, down, "CUB", "Baby of a lion, fox or bear"},
                {58, down, "HAWK", "Sharp-eyed bird: “I’m watching you like a ___”"},
                {70, down, "ORCA", "Tall-finned whale in a black and white suit"},
                {45, down, "CALF", "A cow’s baby, or part of your leg"},
                {4, down, "STAG", "Male deer that lends its name to a big beetle"},
                {69, down, "FROG", "Smooth-skinned hopper that a kiss makes a prince"},
                {2, down, "SPANIEL", "Floppy-eared dog: cocker or springer"},
            },
    };
}

} // namespace crossword
