/*
 * Describes the crossword about writing as plain data, with no logic of its own. The grid gives
 * each usable position a number, and the word list lays its answers over those numbers by first
 * cell and direction. Where two answers cross they share a cell and must agree on its letter, so
 * changing one answer can force changes in the others. The clues play no part in the layout and
 * can be reworded freely.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

// Takes no input and has no state, so every call describes the same puzzle. What differs from the
// other puzzles of the group is set here, while the group's common names come from
// familyOfPuzzles6To10.
PuzzleSource puzzle10() {
    using enum Direction;
    // The entries run across first, by rising cell number, and then down, by column from left to
    // right. That is why CUE at 20 comes before ILLUSTRATOR at 5: they start in columns 1 and 3.
    // To check a down word, read its column: ANAGRAM takes 1, 10, 17, 25, 32, 41 and 45, and its N
    // in cell 10 is the seventh letter of DICTIONARIES, which starts at 4. Cell 20 starts both
    // COLON and CUE, so both need a C there.
    return {
        .number = 10,
        .subject = "The Written Word",
        .screen = "mc_lvl10_82",
        .scoreBox = "skor10",
        .family = familyOfPuzzles6To10,
        .grid = R"(
              .   .   .   .   .   .   .   1   .   2   .   3   .   .   .
              .   4   5   6   7   8   9  10  11  12  13  14  15   .   .
              .   .  16   .   .   .   .  17   .  18   .  19   .   .   .
             20  21  22  23  24   .   .  25   .  26   .  27  28  29   .
             30   .  31   .   .   .   .  32   .  33  34  35   .   .   .
             36  37  38  39  40   .   .  41   .   .   .  42   .  43   .
              .   .  44   .   .   .   .  45   .  46  47  48  49  50   .
             51  52  53  54  55  56  57   .   .   .   .  58   .  59   .
              .   .  60   .   .   .   .   .   .  61   .  62   .  63   .
              .   .  64   .   .  65   .  66   .  67   .  68   .  69   .
             70  71  72  73  74  75  76  77  78  79   .  80   .  81   .
              .   .  82   .   .  83   .  84   .  85   .  86  87  88  89
              .  90   .   .   .  91   .  92   .  93   .   .   .  94   .
              .  95  96  97  98  99   . 100   .   . 101 102 103 104 105
              . 106   .   .   . 107   . 108 109 110   .   .   . 111   .
        )",
        .words =
            {
                {4, across, "DICTIONARIES", "Books in which “finish” comes before “start”"},
                {20, across, "COLON", "Mark that gives a typed smiley its eyes"},
                {27, across, "END", "A storybook’s very last word, after “The”"},
                {33, across, "TAB", "Key for indenting, or a bill that is run up"},
                {36, across, "ESSAY", "Student’s written argument; sounds like two letters"},
                {46, across, "DIARY", "Samuel Pepys kept one, day after day"},
                {51, across, "PARABLE", "Tale with a lesson, such as the Good Samaritan"},
                {70, across, "APOSTROPHE", "All that separates “we’ll” from “well”"},
                {86, across, "SKIM", "Read lightly, as if taking cream off milk"},
                {95, across, "RHYME", "What “moon” and “June” do for poets"},
                {101, across, "VOWEL", "Any of the five that “facetious” has in order"},
                {108, across, "DOT", "Finishing touch for an i or a j"},
                {20, down, "CUE", "An actor’s prompt, taken to the pool table"},
                {90, down, "WRY", "Like an ironic smile; sounds like a bread grain"},
                {5, down, "ILLUSTRATOR", "One who draws readers in, picture by picture"},
                {65, down, "ERASER", "Pencil’s undo button, known in Britain as a rubber"},
                {1, down, "ANAGRAM", "What “silent” is to “listen”"},
                {66, down, "APPEND", "Tack on at the back, like extra pages or a PS"},
                {2, down, "PRINT", "It may be fine in a contract, or hot off a press"},
                {61, down, "SHELF", "Ledge where books stand with their spines out"},
                {3, down, "CELEBRATIONS", "Jubilees, weddings and other causes for confetti"},
                {43, down, "TYPEWRITER", "Author’s machine that went clack, clack, ding"},
            },
    };
}

} // namespace crossword
