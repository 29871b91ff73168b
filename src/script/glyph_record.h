#pragma once
// One record of the glyph font UTEXT.TEK: 49 bytes, record n (counted from 1) holds the glyph
// of character number n.
//
//   byte 0       glyph width in pixels, 0 to 17
//   bytes 1-48   the pixel bits of a cell 18 pixels wide and 21 pixels high
//
// Pixels are numbered p = (row - 1) * 18 + (column - 1), rows 1 to 21 from the top, columns 1
// to 18 from the left. For p >= 1, pixel p is bit (p - 1) mod 8 (bit 0 the least significant)
// of byte (p - 1) div 8 of the 48-byte field (bytes counted from 0, i.e. file byte 1 + that);
// pixel 0 reads bit 7 of the field's byte 0, which it shares with pixel 8. Column 1 is never
// drawn, so pixel 0 never matters; only columns 2 to width + 1 are drawn.
//
// The font's layout: every spacing glyph stands on one baseline (the bottom of its letters on
// row 16; descenders below it), its ink starting at column 2, the width being the width of its
// ink. Thai and Lao letters sit higher (their bottom on rows 10 and 11) so that signs drawn 20 to
// 30 pixels above the pen land on them. A non-spacing sign's record holds the sign where its
// placement (pixels left of the pen, pixels lower) puts it onto the letter before it. An empty
// record (width 0, no pixels) draws nothing.

#include <array>
#include <cstdint>
#include <span>

namespace wendra {

inline constexpr int kGlyphRecordLength = 49;
inline constexpr int kGlyphColumns = 18;
inline constexpr int kGlyphRows = 21;
inline constexpr int kGlyphMaxWidth = 17;

struct GlyphRecord {
    int Width = 0;
    // Pixels by (row - 1) * 18 + (column - 1), i.e. pixel number p.
    std::array<bool, kGlyphColumns * kGlyphRows> Pixels{};

    // column 1-18, row 1-21; false outside the cell.
    bool At(int column, int row) const {
        if (column < 1 || column > kGlyphColumns || row < 1 || row > kGlyphRows) return false;
        return Pixels[static_cast<std::size_t>((row - 1) * kGlyphColumns + (column - 1))];
    }
    void Set(int column, int row, bool on = true) {
        if (column < 1 || column > kGlyphColumns || row < 1 || row > kGlyphRows) return;
        Pixels[static_cast<std::size_t>((row - 1) * kGlyphColumns + (column - 1))] = on;
    }
    bool Empty() const;
};

// Decodes one record. A record shorter than 49 bytes reads as if padded with zeros; a width
// byte above 17 is limited to 17.
GlyphRecord DecodeGlyphRecord(std::span<const std::uint8_t> bytes);
// Encodes a glyph into its 49 bytes (pixels of column 1 are not stored).
std::array<std::uint8_t, kGlyphRecordLength> EncodeGlyphRecord(const GlyphRecord& glyph);

} // namespace wendra
