#include "artwork/clue_list.h"

#include "artwork/symbols.h"

namespace crossword {
namespace {

constexpr TextStyle numberStyle{18, Weight::black, theme::ink, Align::right};
constexpr Point firstLine = layout::cluePanel.topLeft() + Point{52, 77};
constexpr double linePitch = 30;

std::string withNote(std::string_view clue, const std::string& note) {
    return std::string(clue) + " (" + note + ")";
}

} // namespace

std::vector<ClueLine> clueLines(const PuzzleDefinition& puzzle, Direction direction) {
    std::vector<ClueLine> lines;
    for (const Word* word : puzzle.wordsInClueOrder()) {
        if (word->direction == direction) {
            lines.push_back({std::to_string(word->printedNumber),
                             {},
                             withNote(word->clue, std::to_string(word->cells.size()))});
        }
    }
    if (direction == Direction::across) {
        for (std::size_t index = 0; index < puzzle.loneCells.size(); ++index) {
            lines.push_back({"", loneCellMark(index, 8),
                             withNote(puzzle.loneCells[index].clue, "scores nothing")});
        }
    }
    return lines;
}

Picture clueList(const PuzzleDefinition& puzzle, Direction direction) {
    return {layout::cluePanel,
            [lines = clueLines(puzzle, direction)](Canvas& canvas, const Element&) {
                Point start = firstLine;
                for (const ClueLine& line : lines) {
                    canvas.drawText(line.number, start - Point{12, 0}, numberStyle);
                    canvas.fillPath(line.mark, start - Point{19, 0}, theme::ink);
                    canvas.drawText(line.text, start, clueStyle);
                    start.y += linePitch;
                }
            }};
}

} // namespace crossword
