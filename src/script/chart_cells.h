#pragma once
// The hit test of a chart of glyph cells drawn in rows (the keyboard configuration's
// repertoire, the code chart of a character set): each cell is recorded with the pen after it.

#include <cstddef>

namespace wendra {

// The cell (1-based) under a press at (x, y) twips: the first cell whose recorded pen x is at
// least x and whose line (recorded y plus the line height) reaches down to y; 0 when none does.
// A press right of a row's last cell so finds the first cell of a later row that reaches that far.
template <class Cells> int ChartCellAt(const Cells& cells, double x, double y, double lineHeight) {
    std::size_t i = 0;
    for (const auto& cell : cells) {
        ++i;
        if (cell.X >= x && cell.Y + lineHeight >= y) return static_cast<int>(i);
    }
    return 0;
}

} // namespace wendra
