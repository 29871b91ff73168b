/*
 * Converts a glyph between its packed record and an array of pixels, with PixelBit giving both
 * directions the same bit positions.
 */
#include "script/glyph_record.h"

#include <algorithm>

namespace wendra {

namespace {

// Byte and bit of the 48-byte field that hold pixel p.
struct BitPos {
    int Byte, Bit;
};
// Pixel 1 is bit 0 of byte 0, pixel 18 is bit 1 of byte 2, and the last, 377, is bit 0 of byte 47,
// which just fits the field.
BitPos PixelBit(int p) { return p == 0 ? BitPos{0, 7} : BitPos{(p - 1) / 8, (p - 1) % 8}; }

} // namespace

bool GlyphRecord::Empty() const {
    return Width == 0 && std::none_of(Pixels.begin(), Pixels.end(), [](bool b) { return b; });
}

GlyphRecord DecodeGlyphRecord(std::span<const std::uint8_t> bytes) {
    GlyphRecord g;
    if (bytes.empty()) return g;
    g.Width = std::min<int>(bytes[0], kGlyphMaxWidth);
    for (int p = 0; p < kGlyphColumns * kGlyphRows; ++p) {
        BitPos bp = PixelBit(p);
        std::size_t index = 1 + static_cast<std::size_t>(bp.Byte);
        // Pixels past the end of a short record keep their initial false.
        if (index >= bytes.size()) break;
        g.Pixels[static_cast<std::size_t>(p)] = (bytes[index] >> bp.Bit) & 1;
    }
    return g;
}

std::array<std::uint8_t, kGlyphRecordLength> EncodeGlyphRecord(const GlyphRecord& glyph) {
    std::array<std::uint8_t, kGlyphRecordLength> out{};
    out[0] = static_cast<std::uint8_t>(std::clamp(glyph.Width, 0, kGlyphMaxWidth));
    // Column 1 is left out because pixel 0 would set bit 7 of byte 0 and so light pixel 8 as well.
    for (int row = 1; row <= kGlyphRows; ++row)
        for (int column = 2; column <= kGlyphColumns; ++column) {
            if (!glyph.At(column, row)) continue;
            BitPos bp = PixelBit((row - 1) * kGlyphColumns + (column - 1));
            out[1 + static_cast<std::size_t>(bp.Byte)] |= static_cast<std::uint8_t>(1u << bp.Bit);
        }
    return out;
}

} // namespace wendra
