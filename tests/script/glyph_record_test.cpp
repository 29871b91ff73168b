/*
 * Tests the packing of a glyph into its file record: a width byte, then the pixels as bits. Pixels
 * are counted along the rows, 18 to a row, and pixel p is bit (p - 1) % 8 of field byte (p - 1) /
 * 8.
 */
#include "script/glyph_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace wendra {
namespace {

TEST(GlyphRecord, PixelBitsFollowTheFileLayout) {
    GlyphRecord g;
    g.Width = 17;
    g.Set(2, 1);   // pixel 1: bit 0 of byte 0 of the field
    g.Set(9, 1);   // pixel 8: bit 7 of byte 0
    g.Set(10, 1);  // pixel 9: bit 0 of byte 1
    g.Set(18, 21); // pixel 377: bit 0 of byte 47
    auto bytes = EncodeGlyphRecord(g);
    EXPECT_EQ(bytes[0], 17);
    // Pixels 1 and 8 set bits 0 and 7, together 0x81.
    EXPECT_EQ(bytes[1], 0x81);
    EXPECT_EQ(bytes[2], 0x01);
    EXPECT_EQ(bytes[48], 0x01);
    GlyphRecord back = DecodeGlyphRecord(bytes);
    EXPECT_EQ(back.Width, 17);
    for (int row = 1; row <= kGlyphRows; ++row)
        for (int col = 2; col <= kGlyphColumns; ++col)
            EXPECT_EQ(back.At(col, row), g.At(col, row)) << col << "," << row;
    EXPECT_TRUE(back.At(1, 1)) << "pixel 0 reads the bit it shares with pixel 8";
}

TEST(GlyphRecord, ColumnOneIsNeverStored) {
    GlyphRecord g;
    g.Set(1, 5);
    auto bytes = EncodeGlyphRecord(g);
    EXPECT_TRUE(DecodeGlyphRecord(bytes).Empty());
}

TEST(GlyphRecord, ShortOrOddRecordsDecodeSafely) {
    EXPECT_TRUE(DecodeGlyphRecord({}).Empty());
    // One field byte is present, so column 2 of row 1 is set and the absent rows read as blank.
    std::vector<std::uint8_t> shortRecord = {5, 0x01};
    GlyphRecord g = DecodeGlyphRecord(shortRecord);
    EXPECT_EQ(g.Width, 5);
    EXPECT_TRUE(g.At(2, 1));
    EXPECT_FALSE(g.At(2, 21));
    std::vector<std::uint8_t> wide(kGlyphRecordLength, 0);
    // A width of 200 is cut to the maximum.
    wide[0] = 200;
    EXPECT_EQ(DecodeGlyphRecord(wide).Width, kGlyphMaxWidth);
}

} // namespace
} // namespace wendra
