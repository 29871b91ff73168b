/*
 * Holds a grid of pixels row by row, draws on it with clipping, and writes it out as a bitmap or
 * PNG. Point and PSet do the bounds checks that Line, scaling and both writers lean on, while
 * filling and row copying work on the pixel array directly. A size-only picture has an empty
 * array, so code that indexes the array must check for that first. Both writers build the whole
 * file in memory before handing it to WriteFileAtomically.
 */
#include "platform/picture.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/record_file.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace wendra {

// The low four bits choose the colour, so other indexes wrap round: 17 gives entry 1 and -1 gives
// entry 15.
Rgb PaletteColour(int index) {
    static constexpr Rgb kPalette[16] = {
        MakeRgb(0, 0, 0),       MakeRgb(0, 0, 128),   MakeRgb(0, 128, 0),   MakeRgb(0, 128, 128),
        MakeRgb(128, 0, 0),     MakeRgb(128, 0, 128), MakeRgb(128, 128, 0), MakeRgb(192, 192, 192),
        MakeRgb(128, 128, 128), MakeRgb(0, 0, 255),   MakeRgb(0, 255, 0),   MakeRgb(0, 255, 255),
        MakeRgb(255, 0, 0),     MakeRgb(255, 0, 255), MakeRgb(255, 255, 0), MakeRgb(255, 255, 255),
    };
    return kPalette[static_cast<unsigned>(index) & 15u];
}

Picture::Picture(int width, int height, Rgb background) : background_(background) { Resize(width, height); }

Picture Picture::SizeOnly(int width, int height, Rgb background) {
    Picture p;
    p.background_ = background;
    // Must be set before Resize, which would otherwise allocate the pixels.
    p.sizeOnly_ = true;
    p.Resize(width, height);
    return p;
}

void Picture::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The sides are widened before multiplying, so the product is not limited to the range of int.
    // Old pixels are not kept, even when the size stays the same.
    pixels_.assign(sizeOnly_ ? 0 : static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background_);
}

void Picture::Clear() {
    // The first row is filled, the others copied from it: a copy of whole rows runs many pixels
    // at a time, where a fill with a colour of three different bytes runs one.
    const auto w = static_cast<std::size_t>(width_);
    if (pixels_.empty() || w == 0) return;
    std::fill(pixels_.begin(), pixels_.begin() + static_cast<std::ptrdiff_t>(w), background_);
    for (std::size_t start = w; start < pixels_.size(); start += w)
        std::memcpy(pixels_.data() + start, pixels_.data(), std::min(w, pixels_.size() - start) * sizeof(Rgb));
}

void Picture::PSet(int x, int y, Rgb colour) {
    if (sizeOnly_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = colour;
}

Rgb Picture::Point(int x, int y) const {
    if (sizeOnly_ || x < 0 || y < 0 || x >= width_ || y >= height_) return background_;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Picture::FillRect(int x, int y, int w, int h, Rgb colour) {
    if (sizeOnly_) return;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    // The rectangle is cut to the picture once, so the loops need no checks: x = -2 with w = 5
    // fills columns 0 to 2. A negative width or height fills nothing.
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) pixels_[static_cast<std::size_t>(yy) * width_ + xx] = colour;
}

// Bresenham's algorithm, with both end points drawn. err tracks the distance from the true line
// and decides whether the next step goes along x, y or both. From (0,0) to (3,1) it starts at 3 -
// 1 = 2 and sets (0,0), (1,0), (2,1) and (3,1). The ends may lie outside the picture, since PSet
// drops those pixels.
void Picture::Line(int x1, int y1, int x2, int y2, Rgb colour) {
    if (sizeOnly_) return;
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        PSet(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// Also true when there are no pixels at all, as in an empty or size-only picture. The comparison
// uses the current background, which SetBackground can change without repainting.
bool Picture::IsBlank() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [&](Rgb p) { return p == background_; });
}

void Picture::SaveBitmap(const std::string& path) const {
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16.
    const int rowBytes = (width_ * 3 + 3) & ~3;
    const int imageBytes = rowBytes * height_;
    std::vector<std::uint8_t> out(54 + static_cast<std::size_t>(imageBytes), 0);
    out[0] = 'B';
    out[1] = 'M';
    // The pixels follow a 14-byte file header and a 40-byte information header, hence 54. Header
    // fields not set here stay zero.
    WriteInt32(&out[2], 54 + imageBytes);
    WriteInt32(&out[10], 54);
    WriteInt32(&out[14], 40);
    WriteInt32(&out[18], width_);
    WriteInt32(&out[22], height_);
    WriteInt16(&out[26], 1);
    WriteInt16(&out[28], 24);
    WriteInt32(&out[34], imageBytes);
    WriteInt32(&out[38], 2835);
    WriteInt32(&out[42], 2835);
    for (int y = 0; y < height_; ++y) {
        // A positive height in the header means that rows are stored from the bottom up, so the
        // top row goes last.
        std::uint8_t* row = &out[54 + static_cast<std::size_t>(height_ - 1 - y) * rowBytes];
        for (int x = 0; x < width_; ++x) {
            Rgb p = Point(x, y);
            // Bitmaps store blue first; the PNG writer below puts red first.
            row[x * 3 + 0] = static_cast<std::uint8_t>(p & 0xff);
            row[x * 3 + 1] = static_cast<std::uint8_t>((p >> 8) & 0xff);
            row[x * 3 + 2] = static_cast<std::uint8_t>((p >> 16) & 0xff);
        }
    }
    WriteFileAtomically(path, out.data(), out.size());
}

namespace {

void AppendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
}

// One PNG chunk: length, type, data, and the CRC of type and data.
void AppendPngChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an offset, because the inserts below may move the vector's storage.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    // The four type bytes count towards the CRC but not towards the length written above.
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    AppendBigEndian32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

void Picture::SavePng(const std::string& path) const {
    // PNG does not allow a side of zero. Point returns the background for the pixel added here.
    const int width = std::max(1, width_);
    const int height = std::max(1, height_);
    // Each row starts with filter type 0 (none).
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + static_cast<std::size_t>(width) * 3));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            Rgb p = Point(x, y);
            raw.push_back(static_cast<std::uint8_t>((p >> 16) & 0xff));
            raw.push_back(static_cast<std::uint8_t>((p >> 8) & 0xff));
            raw.push_back(static_cast<std::uint8_t>(p & 0xff));
        }
    }
    // compressBound gives the largest size the result can have; compress2 then changes packedSize
    // to the bytes used, and the buffer is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw WendraError(kErrDeviceIo, path, "Cannot compress the image for " + path);
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    AppendBigEndian32(header, static_cast<std::uint32_t>(width));
    AppendBigEndian32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits per sample, RGB, deflate, no filter choice, no interlace

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    AppendPngChunk(out, "IHDR", header);
    AppendPngChunk(out, "IDAT", packed);
    AppendPngChunk(out, "IEND", {});
    WriteFileAtomically(path, out.data(), out.size());
}

// Each target pixel is divided back to its source: with zoom 3, columns 0 to 2 read column 0. A
// zoom below 1 counts as 1. A size-only picture gives a result that does keep pixels, all in the
// background colour.
Picture Picture::Scaled(int zoom) const {
    zoom = std::max(1, zoom);
    Picture out(width_ * zoom, height_ * zoom, background_);
    out.Tag = Tag;
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x)
            out.pixels_[static_cast<std::size_t>(y) * out.width_ + x] = Point(x / zoom, y / zoom);
    return out;
}

Picture Picture::TopRows(int height) const {
    Picture out(width_, std::clamp(height, 0, height_), background_);
    out.Tag = Tag;
    // Rows lie one after another, so the top ones are simply the first pixels of the array. A
    // size-only source has none to copy, and the result stays background.
    if (!sizeOnly_) std::copy_n(pixels_.begin(), out.pixels_.size(), out.pixels_.begin());
    return out;
}

} // namespace wendra
