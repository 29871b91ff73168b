/*
 * Tests Picture from outside: what is drawn, saved, scaled or cut is compared pixel by pixel.
 * Saved files are taken apart by ReadPng, which walks the chunks, inflates the image data with
 * zlib and rebuilds a Picture, so that a saved picture can be compared with its source. The last
 * test covers pictures that have a size but store no pixels.
 */
#include "platform/picture.h"

#include "support/pixel_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wendra {
namespace {

std::uint32_t BigEndian32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    // The cast to unsigned char stops a byte such as 0x89 from being sign-extended and setting the
    // upper bits of the result.
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// Reads back an 8-bit RGB PNG of the kind SavePng writes, checking every chunk's CRC.
Picture ReadPng(const std::string& bytes) {
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::size_t pos = 8;
    int width = 0, height = 0;
    std::string packed;
    std::vector<std::string> types;
    // A chunk without data takes 12 bytes: length, type and CRC, four each. Fewer bytes than that
    // cannot hold another chunk.
    while (pos + 12 <= bytes.size()) {
        std::uint32_t length = BigEndian32(bytes, pos);
        std::string type = bytes.substr(pos + 4, 4);
        std::string data = bytes.substr(pos + 8, length);
        uLong crc = crc32(0L, Z_NULL, 0);
        // The CRC covers the type and the data but not the length field, hence the start at pos +
        // 4 and the 4 added to the length.
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + pos + 4), 4 + length);
        EXPECT_EQ(BigEndian32(bytes, pos + 8 + length), static_cast<std::uint32_t>(crc)) << type;
        types.push_back(type);
        if (type == "IHDR") {
            width = static_cast<int>(BigEndian32(data, 0));
            height = static_cast<int>(BigEndian32(data, 4));
            // Depth 8, colour type 2 (RGB), then the standard compression and filter methods and
            // no interlacing; the unpacking below relies on this layout.
            EXPECT_EQ(data.substr(8), std::string("\x08\x02\x00\x00\x00", 5));
        }
        if (type == "IDAT") packed += data;
        pos += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Each row is one filter byte and three bytes per pixel: a 5 by 3 picture takes 3 * (1 + 15) =
    // 48 bytes.
    std::vector<unsigned char> raw(static_cast<std::size_t>(height) * (1 + static_cast<std::size_t>(width) * 3));
    uLongf rawSize = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(packed.data()), packed.size()), Z_OK);
    EXPECT_EQ(rawSize, raw.size());
    Picture pic(width, height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = &raw[static_cast<std::size_t>(y) * (1 + static_cast<std::size_t>(width) * 3)];
        EXPECT_EQ(row[0], 0); // no filter
        for (int x = 0; x < width; ++x) pic.PSet(x, y, MakeRgb(row[1 + x * 3], row[2 + x * 3], row[3 + x * 3]));
    }
    return pic;
}

TEST(Picture, SavePngWritesTheExactPixels) {
    test::TempDir dir;
    Picture pic(5, 3);
    pic.PSet(0, 0, MakeRgb(255, 0, 0));
    pic.PSet(4, 2, MakeRgb(0, 0, 255));
    // Three different channel values, so that swapped channels would show.
    pic.PSet(2, 1, MakeRgb(1, 2, 3));
    pic.SavePng(dir.File("out.png"));
    Picture back = ReadPng(test::ReadFile(dir.File("out.png")));
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    EXPECT_EQ(back.Pixels(), pic.Pixels());
}

TEST(Picture, SavePngOfAnEmptyPictureIsOneBackgroundPixel) {
    test::TempDir dir;
    // PNG does not allow a width or height of zero, so the saved file has to hold at least one
    // pixel.
    Picture pic(0, 0, MakeRgb(10, 20, 30));
    pic.SavePng(dir.File("empty.png"));
    Picture back = ReadPng(test::ReadFile(dir.File("empty.png")));
    EXPECT_EQ(back.Width(), 1);
    EXPECT_EQ(back.Height(), 1);
    EXPECT_EQ(back.Point(0, 0), MakeRgb(10, 20, 30));
}

TEST(Picture, ScaledMakesEachPixelASquare) {
    Picture pic(2, 1);
    pic.PSet(1, 0, MakeRgb(0, 0, 0));
    Picture big = pic.Scaled(3);
    // The black pixel at column 1 becomes columns 3 to 5, in each of the three rows.
    EXPECT_EQ(test::PixelText(big, 0, 0, 6, 3), test::Rows({"...###", "...###", "...###"}));
    // A factor of 0 leaves the width as it was instead of giving an empty picture.
    EXPECT_EQ(pic.Scaled(0).Width(), 2);
}

TEST(Picture, TopRowsKeepsTheUpperPart) {
    Picture pic(2, 4);
    pic.PSet(0, 1, MakeRgb(0, 0, 0));
    pic.PSet(0, 3, MakeRgb(0, 0, 0));
    EXPECT_EQ(test::PixelText(pic.TopRows(2), 0, 0, 2, 2), test::Rows({"..", "#."}));
    EXPECT_EQ(pic.TopRows(2).Height(), 2);
    // Asking for more rows than there are gives the whole height, without padding.
    EXPECT_EQ(pic.TopRows(10).Height(), 4);
}

TEST(Picture, ASizeOnlyPictureKeepsItsSizeButDrawsNothing) {
    Picture pic = Picture::SizeOnly(560, 250, MakeRgb(0, 0, 255));
    pic.PSet(3, 4, MakeRgb(0, 0, 0));
    pic.FillRect(0, 0, 10, 10, MakeRgb(0, 0, 0));
    pic.Line(0, 0, 100, 100, MakeRgb(0, 0, 0));
    EXPECT_EQ(pic.Width(), 560);
    EXPECT_EQ(pic.Height(), 250);
    EXPECT_FALSE(pic.KeepsPixels());
    // The point set above also lies inside the filled rectangle, so the background colour here
    // shows that neither call left a mark.
    EXPECT_EQ(pic.Point(3, 4), MakeRgb(0, 0, 255));
    EXPECT_TRUE(pic.IsBlank());
    EXPECT_TRUE(pic.Pixels().empty());

    pic.Resize(20, 8);
    EXPECT_EQ(pic.Width(), 20);
    EXPECT_FALSE(pic.KeepsPixels()) << "a resized picture stays size-only";
    // Its copies are ordinary pictures of the background.
    Picture top = pic.TopRows(2);
    EXPECT_TRUE(top.KeepsPixels());
    EXPECT_EQ(top.Pixels().size(), 40u);
    EXPECT_TRUE(top.IsBlank());
    // 20 by 8 doubled is 40 by 16, which makes (39, 15) the last pixel.
    EXPECT_EQ(pic.Scaled(2).Point(39, 15), MakeRgb(0, 0, 255));
}

} // namespace
} // namespace wendra
