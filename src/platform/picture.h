#pragma once
// A drawing surface: the picture boxes of the windows. Pixels are RGB; the 16-colour palette
// gives the colours the text drawing uses. Coordinates are pixels here; models that work in
// twips convert with the program's PixelSize.

#include <cstdint>
#include <string>
#include <vector>

namespace wendra {

using Rgb = std::uint32_t; // 0x00RRGGBB

inline constexpr Rgb MakeRgb(int r, int g, int b) {
    return (static_cast<Rgb>(r & 0xff) << 16) | (static_cast<Rgb>(g & 0xff) << 8) | static_cast<Rgb>(b & 0xff);
}

// The classic 16-colour palette (QBColor order: 0 black, 1 blue, ..., 7 light grey, 8 dark
// grey, ..., 15 white).
Rgb PaletteColour(int index);

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Rgb background = MakeRgb(255, 255, 255));
    // A picture that has a size but keeps no pixels: drawing on it does nothing and every
    // point reads as the background. For window models run where nothing is shown.
    static Picture SizeOnly(int width, int height, Rgb background = MakeRgb(255, 255, 255));
    bool KeepsPixels() const { return !sizeOnly_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Resizes and clears to the background colour.
    void Resize(int width, int height);
    void Clear();
    Rgb Background() const { return background_; }
    void SetBackground(Rgb colour) { background_ = colour; }

    // Out-of-range coordinates are ignored (set) or read as the background (get).
    void PSet(int x, int y, Rgb colour);
    Rgb Point(int x, int y) const;
    void FillRect(int x, int y, int w, int h, Rgb colour);
    void Line(int x1, int y1, int x2, int y2, Rgb colour);

    // A free-form tag (the "A" of the field whose caret blinks, "d" for dark drawing ...).
    std::string Tag;

    // Row by row; empty for a size-only picture.
    const std::vector<Rgb>& Pixels() const { return pixels_; }
    // True when every pixel has the background colour.
    bool IsBlank() const;
    // Writes a 24-bit Windows bitmap. Throws WendraError on failure.
    void SaveBitmap(const std::string& path) const;
    // Writes a PNG image (8-bit RGB). An empty picture is written as one background pixel.
    // Throws WendraError on failure.
    void SavePng(const std::string& path) const;
    // The picture enlarged by a whole number, each pixel becoming a zoom x zoom square.
    Picture Scaled(int zoom) const;
    // The top `height` rows (at most the picture's height).
    Picture TopRows(int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    Rgb background_ = MakeRgb(255, 255, 255);
    bool sizeOnly_ = false;
    std::vector<Rgb> pixels_;
};

} // namespace wendra
