/*
 * Lays out the sports crossword: a numbered grid, the answers placed on it and one exception to
 * the numbering. Cells count up in reading order, except that the position between 66 and 68
 * carries 140, a number above all the rest. The word list uses 140 like any other cell number, and
 * the standIn entry records which number it replaces. Those three places have to agree, so a
 * change to one must be carried through to the others.
 */
#include "puzzles/naming_families.h"
#include "puzzles/puzzles.h"

namespace crossword {

// Gathers everything particular to puzzle 3 and borrows the rest from the family for puzzles 2 to
// 5. The members are named in the order in which PuzzleSource declares them; C++ rejects
// designated initialisers in any other order, so a new one cannot simply go at the end.
PuzzleSource puzzle3() {
    using enum Direction;
    // DEPART shows why the exception matters. It starts at 62 and runs through 63, 64, 65 and 66
    // to 140, so its T is in the renumbered cell. TACKLE starts from that same T and goes down
    // through 71, 82, 89, 98 and 106, which is why its entry says 140; the number 67 does not
    // occur in the grid, so an entry starting there would have no cell to begin at. The across
    // words stay a simple count elsewhere: CHEERLEADER has 11 letters for cells 129 to 139.
    return {
        .number = 3,
        .subject = "Sports Day",
        .screen = "mc_lvl3_47",
        .scoreBox = "skor3",
        .family = familyOfPuzzles2To5,
        .grid = R"(
              1   2   3   4   5   6   7   8   9  10   .  11  12  13  14
             15   .  16   .   .  17   .  18   .   .   .   .  19   .   .
             20  21  22  23  24  25   .  26  27  28  29  30  31  32   .
             33   .  34   .   .  35   .  36   .  37   .   .   .  38   .
             39   .  40   .  41  42  43  44  45  46  47  48   .  49   .
             50  51  52   .  53   .   .  54   .  55   .   .  56  57  58
             59   .  60   .  61   .  62  63  64  65  66 140   .  68   .
              .   .   .   .  69   .  70   .   .   .   .  71   .  72   .
             73  74  75  76  77   .  78   .  79  80  81  82  83  84   .
             85   .  86   .  87   .  88   .   .   .   .  89   .   .   .
             90  91  92  93   .   .  94   .  95  96  97  98  99 100 101
            102   . 103   . 104   .   . 105   .   .   . 106   . 107   .
            108 109 110 111 112 113 114 115 116 117 118   . 119 120 121
            122   . 123   . 124   .   . 125   .   .   .   .   . 126   .
            127   . 128   . 129 130 131 132 133 134 135 136 137 138 139
        )",
        .words =
            {
                {1, across, "BASKETBALL", "The sport of hoops and slam dunks"},
                {11, across, "OPEN", "Ready for customers, as a shop sign says"},
                {20, across, "TARGET", "An archer’s board with a bullseye in the middle"},
                {26, across, "HEADERS", "Football shots made with the brow, not the boot"},
                {50, across, "ACE", "Tennis serve too good to touch"},
                {41, across, "REFEREES", "They blow whistles and show yellow cards"},
                {56, across, "JOG", "Run at a gentle pace, or nudge a memory"},
                {73, across, "RUGBY", "Sport of scrums and tries"},
                {62, across, "DEPART", "Leave the station: the opposite of “arrive”"},
                {79, across, "SOCCER", "What Americans call the sport Pelé played"},
                {90, across, "GAME", "“___, set and match!”"},
                {95, across, "CYCLIST", "Tour de France competitor"},
                {108, across, "TRAMPOLINES", "Springy mats on frames, made for bouncing on"},
                {119, across, "BOX", "Spar in the ring with padded gloves"},
                {129, across, "CHEERLEADER", "Pompom waver who whips up the crowd"},
                {1, down, "BATSMAN", "In cricket, he faces the bowler and scores runs"},
                {3, down, "STRIKER", "Goal-getter up front, or worker on a picket line"},
                {6, down, "TITLE", "A champion defends it; a book has one too"},
                {8, down, "ATHLETE", "Any star of track and field"},
                {12, down, "PAR", "In golf, it lies between a birdie and a bogey"},
                {28, down, "ARENA", "Venue ringed with seats, for ice hockey or gladiators"},
                {32, down, "SNOOKER", "Cue sport in which a perfect break is 147"},
                {73, down, "REGATTA", "Festival of rowing or sailing races"},
                {75, down, "GYMNAST", "One who flips and twirls on the balance beam"},
                {104, down, "EPIC", "Long heroic poem such as the Odyssey"},
                {105, down, "DICE", "Spotted cubes you roll, hoping for a double six"},
                {140, down, "TACKLE", "Challenge for the ball, or an angler’s gear"},
                {100, down, "SCORE", "Tally of goals or points, such as two-nil"},
                {41, down, "RELAYS", "Races in which batons change hands"},
                {62, down, "DARTS", "Pub sport where three throws can make 180"},
            },
        .standIn = {{.cell = 140, .inPlaceOf = 67}},
    };
}

} // namespace crossword
