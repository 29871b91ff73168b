/*
 * Fetches glyphs from the font through a small cache in each field, paints them at the field's
 * pen, and keeps the caret and the stack of typed characters. LoadGlyph has to run before a draw
 * call, because drawing takes the glyph and its width from the field. The pen is held in twips and
 * turned into pixels only when painting.
 */
#include "script/glyph_pen.h"

#include "platform/picture.h"
#include "platform/record_file.h"
#include "platform/session.h"
#include "script/display_codes.h"

#include <algorithm>
#include <cmath>

namespace wendra {

namespace {

// At least 1, since pen positions are divided by it.
int PixelSizeOf(FieldContext ctx) { return std::max(1, ctx.S.PixelSize); }

// Twips to the pixel of the picture.
int ToPixel(double twips, int pixelSize) { return static_cast<int>(std::lround(twips / pixelSize)); }

// Reads and decodes record c of the glyph font; false when there is no font or the record is
// not wholly inside it.
bool ReadGlyph(FieldContext ctx, CharNum c, GlyphRecord& glyph) {
    glyph = GlyphRecord{};
    if (!ctx.GlyphFile) return false;
    std::array<std::uint8_t, kGlyphRecordLength> record{};
    // The record length must match the buffer exactly; on any failure the glyph stays blank, as
    // reset above.
    if (ctx.GlyphFile->RecordLength() != static_cast<std::size_t>(kGlyphRecordLength) ||
        !ctx.GlyphFile->Read(c, record))
        return false;
    glyph = DecodeGlyphRecord(record);
    return true;
}

} // namespace

// The result tells whether there is something to draw. Even when it is false the field's glyph and
// width are replaced, except for c <= 0, which changes nothing.
bool LoadGlyph(FieldContext ctx, CharNum c) {
    if (c <= 0) return false;
    TextField& f = ctx.Field;
    GlyphCache& cache = f.Cache;
    // The counter serves as a clock: the slot with the lowest LastUse is the one given up on a
    // miss.
    const std::uint64_t now = ++cache.UseCounter;
    for (GlyphSlot& slot : cache.Slots) {
        if (slot.Char != c) continue;
        slot.LastUse = now;
        f.GlyphSlot = static_cast<int>(&slot - cache.Slots.data());
        f.GlyphWidth = slot.Glyph.Width;
        return slot.Drawable;
    }
    GlyphRecord glyph;
    bool read = ReadGlyph(ctx, c, glyph);
    f.Glyph = glyph;
    f.GlyphSlot = -1;
    f.GlyphWidth = glyph.Width;
    // Without a font nothing is cached, so the glyphs appear once a font is opened.
    if (!ctx.GlyphFile) return false;
    ++cache.RecordsRead;
    auto oldest = std::min_element(cache.Slots.begin(), cache.Slots.end(),
                                   [](const GlyphSlot& a, const GlyphSlot& b) { return a.LastUse < b.LastUse; });
    oldest->Char = c;
    oldest->Glyph = glyph;
    // A record that is blank or could not be read is cached too, so asking for it again does not
    // go back to the font while it keeps its slot.
    oldest->Drawable = read && !glyph.Empty();
    oldest->LastUse = now;
    return oldest->Drawable;
}

void DrawGlyph(FieldContext ctx, DrawMode mode, double x, double y, Picture& surface) {
    // Only the painting is skipped; DrawForward and DrawBackwardPlain still move the pen.
    if (!surface.KeepsPixels()) return; // nothing to draw on
    const TextField& f = ctx.Field;
    Rgb colour;
    // The order matters: a surface tagged "d" keeps the text colour even in a marked run, and a
    // marked run is red even in the phonetic script.
    if (mode == kErase)
        colour = surface.Background();
    else if (surface.Tag == "d")
        colour = PaletteColour(f.TextColour);
    else if (f.MarkedRun)
        colour = MakeRgb(255, 0, 0);
    else if (ctx.CurrentScript == kScriptPhonetic)
        colour = MakeRgb(0, 0, 255);
    else
        colour = PaletteColour(f.TextColour);
    const int ps = PixelSizeOf(ctx);
    const int left = ToPixel(x, ps);
    const int top = ToPixel(y, ps);
    // One more than the width because column 1 is skipped: a width of 8 paints columns 2 to 9, if
    // the record has that many.
    const int lastColumn = std::min(kGlyphColumns, f.GlyphWidth + 1);
    const GlyphRecord& glyph = f.CurrentGlyph();
    // Column 1 is never drawn. Row by row, as the pixels lie in the record.
    for (int j = 1; j <= kGlyphRows; ++j) {
        const bool* row = glyph.Pixels.data() + static_cast<std::ptrdiff_t>((j - 1) * kGlyphColumns);
        for (int i = 2; i <= lastColumn; ++i)
            if (row[i - 1]) surface.PSet(left + i, top + j, colour);
    }
}

void DrawForward(FieldContext ctx, DrawMode mode, Picture& surface) {
    TextField& f = ctx.Field;
    DrawGlyph(ctx, mode, f.PenX, f.PenY, surface);
    // Two blank columns follow the glyph: width 8 at 15 twips a pixel moves the pen 150 twips.
    // Erasing leaves the pen where it is.
    if (mode != kErase) f.PenX += (f.GlyphWidth + 2) * PixelSizeOf(ctx);
}

void DrawBackwardPlain(FieldContext ctx, DrawMode mode, Picture& surface) {
    TextField& f = ctx.Field;
    const int ps = PixelSizeOf(ctx);
    // Here the pen marks the right side, so the glyph is placed one width to its left before the
    // pen moves on leftwards.
    DrawGlyph(ctx, mode, f.PenX - f.GlyphWidth * ps, f.PenY, surface);
    if (mode != kErase) f.PenX -= (f.GlyphWidth + 2) * ps;
}

void DrawCaret(FieldContext ctx, DrawMode mode, Picture& surface, CaretSide side) {
    const TextField& f = ctx.Field;
    if (f.FieldBusy || !surface.KeepsPixels()) return;
    const int ps = PixelSizeOf(ctx);
    Rgb colour = mode == kErase ? surface.Background() : PaletteColour(1);
    // Left to right the caret stands in the middle of the two blank columns after the last
    // glyph (the next glyph's first column is never drawn), so it touches neither glyph.
    int x = side == kSideLeftToRight ? ToPixel(f.PenX, ps) + 1 : ToPixel(f.PenX - 1, ps);
    int top = ToPixel(f.PenY, ps);
    // The place comes from the current pen, so the caret must be erased before the pen moves, or
    // the old one stays on the surface.
    for (int r = 18; r >= 5; --r) surface.PSet(x, top + r, colour);
}

CaretSide CaretSideOf(int script) {
    return script == kScriptHebrew || script == kScriptArabic ? kSideRightToLeft : kSideLeftToRight;
}

void BlinkCaret(FieldContext ctx, std::span<Picture* const> surfaces, int script) {
    TextField& f = ctx.Field;
    for (Picture* surface : surfaces) {
        if (!surface || surface->Tag != "A") continue;
        // The phase changes only when a surface tagged "A" is met; null entries and other surfaces
        // leave it alone.
        f.BlinkState = f.BlinkState == kDraw ? kErase : kDraw;
        DrawCaret(ctx, f.BlinkState, *surface, CaretSideOf(script));
    }
}

// The stack counts from 1 and slot 0 stays unused: the first push onto an empty stack resizes it
// to 2 and writes slot 1. A negative count is taken as 0.
void PushChar(TextField& f, CharNum c) {
    f.CharCount = std::max(0, f.CharCount) + 1;
    if (static_cast<int>(f.CharStack.size()) <= f.CharCount)
        f.CharStack.resize(std::max<std::size_t>(f.CharStack.size() * 2, static_cast<std::size_t>(f.CharCount) + 1));
    f.CharStack[static_cast<std::size_t>(f.CharCount)] = c;
    if (static_cast<int>(f.Composed.size()) <= f.CharCount) f.Composed.resize(f.CharStack.size(), false);
    f.Composed[static_cast<std::size_t>(f.CharCount)] = f.NextComposed;
    // The mark applies to one push only, so the next character starts unmarked.
    f.NextComposed = false;
}

double RightToLeftStart(FieldContext ctx, const Picture& surface) {
    // The margin is 100 twips plus 6 pixels: 300 pixels at 15 twips give 4500 - 100 - 90 = 4310.
    return static_cast<double>(surface.Width()) * PixelSizeOf(ctx) - 100 - 6 * PixelSizeOf(ctx);
}

std::string StackToStored(const TextField& f) {
    const int count = std::clamp(f.CharCount, 0, static_cast<int>(f.CharStack.size()) - 1);
    // Starts at slot 1, where PushChar puts the first character.
    return PackText(std::span<const CharNum>(f.CharStack).subspan(1, static_cast<std::size_t>(count)));
}

} // namespace wendra
