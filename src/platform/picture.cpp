#include "platform/picture.h"

#include "platform/files.h"
#include "platform/record_file.h"

#include <algorithm>
#include <cstdlib>

namespace wendra {

Rgb PaletteColour(int index) {
    static constexpr Rgb kPalette[16] = {
        MakeRgb(0, 0, 0),       MakeRgb(0, 0, 128),     MakeRgb(0, 128, 0),     MakeRgb(0, 128, 128),
        MakeRgb(128, 0, 0),     MakeRgb(128, 0, 128),   MakeRgb(128, 128, 0),   MakeRgb(192, 192, 192),
        MakeRgb(128, 128, 128), MakeRgb(0, 0, 255),     MakeRgb(0, 255, 0),     MakeRgb(0, 255, 255),
        MakeRgb(255, 0, 0),     MakeRgb(255, 0, 255),   MakeRgb(255, 255, 0),   MakeRgb(255, 255, 255),
    };
    return kPalette[static_cast<unsigned>(index) & 15u];
}

Picture::Picture(int width, int height, Rgb background) : background_(background) { Resize(width, height); }

void Picture::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background_);
}

void Picture::Clear() { std::fill(pixels_.begin(), pixels_.end(), background_); }

void Picture::PSet(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = colour;
}

Rgb Picture::Point(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return background_;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Picture::FillRect(int x, int y, int w, int h, Rgb colour) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) pixels_[static_cast<std::size_t>(yy) * width_ + xx] = colour;
}

void Picture::Line(int x1, int y1, int x2, int y2, Rgb colour) {
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        PSet(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

bool Picture::IsBlank() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [&](Rgb p) { return p == background_; });
}

void Picture::SaveBitmap(const std::string& path) const {
    const int rowBytes = (width_ * 3 + 3) & ~3;
    const int imageBytes = rowBytes * height_;
    std::vector<std::uint8_t> out(54 + static_cast<std::size_t>(imageBytes), 0);
    out[0] = 'B';
    out[1] = 'M';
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
        std::uint8_t* row = &out[54 + static_cast<std::size_t>(height_ - 1 - y) * rowBytes];
        for (int x = 0; x < width_; ++x) {
            Rgb p = Point(x, y);
            row[x * 3 + 0] = static_cast<std::uint8_t>(p & 0xff);
            row[x * 3 + 1] = static_cast<std::uint8_t>((p >> 8) & 0xff);
            row[x * 3 + 2] = static_cast<std::uint8_t>((p >> 16) & 0xff);
        }
    }
    WriteFileAtomically(path, out.data(), out.size());
}

} // namespace wendra
