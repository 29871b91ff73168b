#pragma once
// A glyph record as a small text picture: the drawn columns 2 .. width + 1 of the given rows,
// "#" for a set pixel, one line per row, each ending with "\n" (the text starts with "\n" so
// that a failed comparison lines the rows up).

#include "script/glyph_record.h"

#include <string>

namespace wendra::test {

inline std::string GlyphPicture(const GlyphRecord& g, int firstRow, int lastRow) {
    std::string out = "\n";
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = 2; col <= g.Width + 1; ++col) out += g.At(col, row) ? '#' : '.';
        out += '\n';
    }
    return out;
}

} // namespace wendra::test
