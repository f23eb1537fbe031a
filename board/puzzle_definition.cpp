/*
 * Answers questions about one puzzle by searching its cells and words from the front, so the first
 * match wins. The pointers and references returned lead into the definition's own vectors, and
 * changing those vectors can leave them dangling.
 */
#include "board/puzzle_definition.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace crossword {

bool Cell::accepts(std::string_view text) const {
    // Without this guard a digit would gain a false lower case: '5' - 'A' + 'a' is 'U', which
    // would then pass for 5.
    const bool isLetter = expected >= 'A' && expected <= 'Z';
    return text.size() == 1 &&
           (text[0] == expected || (isLetter && text[0] == expected - 'A' + 'a'));
}

bool Word::holds(int cell) const { return std::ranges::find(cells, cell) != cells.end(); }

const Cell& PuzzleDefinition::cell(int cellNumber) const {
    const auto found = std::ranges::find(cells, cellNumber, &Cell::number);
    if (found == cells.end()) {
        throw std::out_of_range(screen + " has no cell " + std::to_string(cellNumber));
    }
    return *found;
}

std::string PuzzleDefinition::answerOf(const Word& word) const {
    std::string answer;
    for (const int cellNumber : word.cells) {
        answer += cell(cellNumber).expected;
    }
    return answer;
}

const Cell* PuzzleDefinition::cellAt(Place place) const {
    const auto found = std::ranges::find(cells, place, &Cell::place);
    return found != cells.end() ? &*found : nullptr;
}

const Word* PuzzleDefinition::wordThrough(int cellNumber, Direction direction) const {
    const auto found = std::ranges::find_if(words, [&](const Word& word) {
        return word.direction == direction && word.holds(cellNumber);
    });
    return found != words.end() ? &*found : nullptr;
}

std::vector<const Word*> PuzzleDefinition::wordsInClueOrder() const {
    std::vector<const Word*> ordered;
    ordered.reserve(words.size());
    for (const Word& word : words) {
        ordered.push_back(&word);
    }
    // Pairs compare direction first, and across is declared before down, so 7 across precedes 1
    // down. Words equal in both may come out in either order.
    std::ranges::sort(ordered, {}, [](const Word* word) {
        return std::pair{word->direction, word->printedNumber};
    });
    return ordered;
}

bool PuzzleDefinition::hasBarAfter(const Cell& cell, Direction direction) const {
    // No bar is due at the edge of the grid or beside an empty square, since neither holds a cell.
    const Cell* neighbour = cellAt(cell.place + stepOf(direction));
    if (neighbour == nullptr) {
        return false;
    }
    const Word* word = wordThrough(cell.number, direction);
    // A cell in no word that way is barred from its neighbour. Otherwise the bar falls where the
    // word ends though the cells go on.
    return word == nullptr || !word->holds(neighbour->number);
}

} // namespace crossword
