#pragma once
// The colours of the drawn pictures (input fields, result pages, tables, charts) on the
// desktop's palette. The pictures are drawn black on white; on screen their white is the
// palette's base colour and their black its text colour, and every other colour keeps its hue
// but takes a lightness that stands out from the base: inverted on a dark palette, darkened
// on a light one where it would be too faint (a yellow line on white). The active colours are
// taken also for a disabled box, which would otherwise melt into the window's background.

#include "platform/picture.h"

#include <QImage>
#include <QPalette>

namespace wendra::qt {

// The contrast ratio of two colours (1 to 21), as the web's accessibility guidelines count it.
double ContrastRatio(QRgb a, QRgb b);
// The least contrast a coloured pixel keeps against the base: text on a dark palette, where
// every colour is ours to choose, and lines and large letters on a light one.
inline constexpr double kDarkPaletteContrast = 4.5;
inline constexpr double kLightPaletteContrast = 3.0;

// True when the palette's base (the background of fields and lists) is dark.
bool IsDarkPalette(const QPalette& palette);
// `colour` of a picture whose background is `background`, on `palette`.
QRgb OnPalette(Rgb colour, Rgb background, const QPalette& palette);
// The picture as an image in the palette's colours.
QImage ToPaletteImage(const Picture& picture, const QPalette& palette);

} // namespace wendra::qt
