/*
 * Turns picture colours into screen colours by measuring their contrast with the palette's base.
 * OnPalette decides for one colour, and ToPaletteImage applies it to a whole picture, remembering
 * results for that call only, so a changed palette counts from the next conversion on.
 */
#include "qt/palette_colours.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace wendra::qt {

namespace {

// Undoes the sRGB curve, because the weights in Luminance hold only for linear light. Channels up
// to 10 take the straight part (10 / 255 = 0.0392), higher ones the power.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb c) { return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c)); }

} // namespace

// The order of the colours does not matter. Equal ones give 1, black and white 1.05 / 0.05 = 21.
double ContrastRatio(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Base).lightness() < 128;
}

QRgb OnPalette(Rgb colour, Rgb background, const QPalette& palette) {
    const QRgb base = palette.color(QPalette::Active, QPalette::Base).rgb();
    const QRgb text = palette.color(QPalette::Active, QPalette::Text).rgb();
    // Tested before black: on a black background, black must become the base and not the text
    // colour.
    if (colour == background) return base;
    if (colour == MakeRgb(0, 0, 0)) return text;
    const bool dark = IsDarkPalette(palette);
    const double least = dark ? kDarkPaletteContrast : kLightPaletteContrast;
    const QRgb own = 0xff000000u | colour;
    if (!dark && ContrastRatio(own, base) >= least) return own;
    QColor c = QColor::fromRgb(own).toHsl();
    const int hue = c.hslHue(), saturation = c.hslSaturation();
    // On a dark palette a lightness of 64 starts at 191.
    int lightness = dark ? 255 - c.lightness() : c.lightness();
    // Lighter on a dark base, darker on a light one, until the colour stands out enough.
    const int step = dark ? 8 : -8;
    QRgb shown = QColor::fromHsl(hue, saturation, lightness).rgb();
    // The clamp lands exactly on 0 or 255, as from 250 to 255, which ends the loop even if the
    // contrast is still too low.
    while (ContrastRatio(shown, base) < least && lightness > 0 && lightness < 255) {
        lightness = std::clamp(lightness + step, 0, 255);
        shown = QColor::fromHsl(hue, saturation, lightness).rgb();
    }
    return shown;
}

QImage ToPaletteImage(const Picture& picture, const QPalette& palette) {
    // An empty picture still gives one pixel of background, since a QImage without width or height
    // is null.
    const int w = std::max(1, picture.Width()), h = std::max(1, picture.Height());
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(OnPalette(picture.Background(), picture.Background(), palette));
    // A picture has few colours: each is worked out once.
    std::unordered_map<Rgb, QRgb> shown;
    for (int y = 0; y < picture.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb c = picture.Point(x, y);
            auto it = shown.find(c);
            if (it == shown.end()) it = shown.emplace(c, OnPalette(c, picture.Background(), palette)).first;
            line[x] = it->second;
        }
    }
    return image;
}

} // namespace wendra::qt
