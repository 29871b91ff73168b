#pragma once
// Pictures as small text pictures, so that a failed rendering test shows the glyph:
// "." is the background, "#" any other colour unless the legend names it.
//
//   EXPECT_EQ(PixelText(pic, 0, 0, 6, 3), Rows({"..##..",
//                                                ".#..#.",
//                                                "..##.."}));

#include "platform/picture.h"

#include <map>
#include <string>
#include <vector>

namespace wendra::test {

// The pixels of the rectangle (x, y, width, height), one text line per row, each line ending
// with "\n". Pixels outside the picture read as the background.
inline std::string PixelText(const Picture& pic, int x, int y, int width, int height,
                             const std::map<Rgb, char>& legend = {}) {
    std::string text = "\n";
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) {
            Rgb p = pic.Point(col, row);
            auto it = legend.find(p);
            if (it != legend.end())
                text += it->second;
            else
                text += p == pic.Background() ? '.' : '#';
        }
        text += '\n';
    }
    return text;
}

// The expected side of PixelText: the rows joined the same way.
inline std::string Rows(const std::vector<std::string>& rows) {
    std::string text = "\n";
    for (const auto& r : rows) text += r + "\n";
    return text;
}

} // namespace wendra::test
