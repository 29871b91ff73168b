#include "script/text_field.h"

#include "platform/picture.h"
#include "script/display_codes.h"
#include "script/internal/markup_reader.h"
#include "script/marks.h"
#include "script/script_state.h"
#include "script/shaping.h"

#include <algorithm>
#include <cmath>

namespace wendra {

namespace {

constexpr int kBlankGlyphWidth = 6;
constexpr int kBlankAdvancePixels = 8;
constexpr CharNum kCharLowered1350 = 1350;

int PixelSizeOf(const ScriptState& state) { return std::max(1, state.S.PixelSize); }

// Twips to the pixel of the picture.
int ToPixel(double twips, int pixelSize) { return static_cast<int>(std::lround(twips / pixelSize)); }

bool IsRightToLeft(int script) { return script == kScriptHebrew || script == kScriptArabic; }

// Reads and decodes record c of the glyph font; false when there is no font or the record is
// not wholly inside it.
bool ReadGlyph(const ScriptState& state, CharNum c, GlyphRecord& glyph) {
    glyph = GlyphRecord{};
    if (!state.GlyphFile) return false;
    std::array<std::uint8_t, kGlyphRecordLength> record{};
    if (state.GlyphFile->RecordLength() != static_cast<std::size_t>(kGlyphRecordLength) ||
        !state.GlyphFile->Read(c, record))
        return false;
    glyph = DecodeGlyphRecord(record);
    return true;
}

// The width to move over for c when it is taken back: 6 for a blank, else its glyph's width.
int WidthForRemoval(ScriptState& state, CharNum c) {
    if (c == kCharBlank) {
        state.Field.GlyphWidth = kBlankGlyphWidth;
        return kBlankGlyphWidth;
    }
    LoadGlyph(state, c);
    return state.Field.GlyphWidth;
}

// Takes the last character off the stack the left-to-right way: the pen moves back over it and
// its glyph is erased there. A blank has no pixels to erase.
void EraseLastForward(ScriptState& state, Picture& surface) {
    TextField& f = state.Field;
    if (f.CharCount <= 0) return;
    CharNum c = f.LastChar();
    int width = WidthForRemoval(state, c);
    f.PenX -= (width + 2) * PixelSizeOf(state);
    if (c != kCharBlank) DrawForward(state, kErase, surface);
    --f.CharCount;
}

// One buffered character of a word: its number, its script and whether it is in a marked run.
struct WordChar {
    CharNum Char;
    int Script;
    bool Marked;
};

// Draws the buffered characters of a word, each in its own script and highlight.
void DrawBufferedChars(ScriptState& state, std::vector<WordChar>& word, Picture& surface) {
    TextField& f = state.Field;
    for (const WordChar& wc : word) {
        state.CurrentScript = wc.Script;
        f.MarkedRun = wc.Marked;
        AppendChar(state, wc.Char, surface);
        PushChar(state, wc.Char);
    }
    word.clear();
}

void CountLine(TextField& f) {
    ++f.LineCount;
    if (static_cast<int>(f.LineTops.size()) <= f.LineCount)
        f.LineTops.resize(static_cast<std::size_t>(f.LineCount) + 1);
    f.LineTops[static_cast<std::size_t>(f.LineCount)] = f.PenY;
}

} // namespace

bool LoadGlyph(ScriptState& state, CharNum c) {
    if (c <= 0) return false;
    TextField& f = state.Field;
    GlyphCache& cache = f.Cache;
    const std::uint64_t now = ++cache.UseCounter;
    for (GlyphSlot& slot : cache.Slots) {
        if (slot.Char != c) continue;
        slot.LastUse = now;
        f.GlyphSlot = static_cast<int>(&slot - cache.Slots.data());
        f.GlyphWidth = slot.Glyph.Width;
        return slot.Drawable;
    }
    GlyphRecord glyph;
    bool read = ReadGlyph(state, c, glyph);
    f.Glyph = glyph;
    f.GlyphSlot = -1;
    f.GlyphWidth = glyph.Width;
    // Without a font nothing is cached, so the glyphs appear once a font is opened.
    if (!state.GlyphFile) return false;
    ++cache.RecordsRead;
    auto oldest = std::min_element(cache.Slots.begin(), cache.Slots.end(),
                                   [](const GlyphSlot& a, const GlyphSlot& b) { return a.LastUse < b.LastUse; });
    oldest->Char = c;
    oldest->Glyph = glyph;
    oldest->Drawable = read && !glyph.Empty();
    oldest->LastUse = now;
    return oldest->Drawable;
}

void DrawGlyph(ScriptState& state, DrawMode mode, double x, double y, Picture& surface) {
    if (!surface.KeepsPixels()) return; // nothing to draw on
    const TextField& f = state.Field;
    Rgb colour;
    if (mode == kErase)
        colour = surface.Background();
    else if (surface.Tag == "d")
        colour = PaletteColour(f.TextColour);
    else if (f.MarkedRun)
        colour = MakeRgb(255, 0, 0);
    else if (state.CurrentScript == kScriptPhonetic)
        colour = MakeRgb(0, 0, 255);
    else
        colour = PaletteColour(f.TextColour);
    const int ps = PixelSizeOf(state);
    const int left = ToPixel(x, ps);
    const int top = ToPixel(y, ps);
    const int lastColumn = std::min(kGlyphColumns, f.GlyphWidth + 1);
    const GlyphRecord& glyph = f.CurrentGlyph();
    // Column 1 is never drawn. Row by row, as the pixels lie in the record.
    for (int j = 1; j <= kGlyphRows; ++j) {
        const bool* row = glyph.Pixels.data() + static_cast<std::ptrdiff_t>((j - 1) * kGlyphColumns);
        for (int i = 2; i <= lastColumn; ++i)
            if (row[i - 1]) surface.PSet(left + i, top + j, colour);
    }
}

void DrawForward(ScriptState& state, DrawMode mode, Picture& surface) {
    TextField& f = state.Field;
    DrawGlyph(state, mode, f.PenX, f.PenY, surface);
    if (mode != kErase) f.PenX += (f.GlyphWidth + 2) * PixelSizeOf(state);
}

void DrawBackwardPlain(ScriptState& state, DrawMode mode, Picture& surface) {
    TextField& f = state.Field;
    const int ps = PixelSizeOf(state);
    DrawGlyph(state, mode, f.PenX - f.GlyphWidth * ps, f.PenY, surface);
    if (mode != kErase) f.PenX -= (f.GlyphWidth + 2) * ps;
}

void DrawBackwardJoined(ScriptState& state, DrawMode mode, CharNum c, Picture& surface) {
    TextField& f = state.Field;
    const int ps = PixelSizeOf(state);
    double y = c == kCharLowered1350 ? f.PenY + 4 * ps : f.PenY;
    DrawGlyph(state, mode, f.PenX - f.GlyphWidth * ps, y, surface);
    if (mode != kErase) f.PenX -= (JoinsNext(c) ? f.GlyphWidth : f.GlyphWidth + 2) * ps;
}

void DrawCaret(ScriptState& state, DrawMode mode, Picture& surface, CaretSide side) {
    const TextField& f = state.Field;
    if (f.FieldBusy || !surface.KeepsPixels()) return;
    const int ps = PixelSizeOf(state);
    Rgb colour = mode == kErase ? surface.Background() : PaletteColour(1);
    int x = ToPixel(side == kSideLeftToRight ? f.PenX + 1 : f.PenX - 1, ps);
    int top = ToPixel(f.PenY, ps);
    for (int r = 18; r >= 5; --r) surface.PSet(x, top + r, colour);
}

CaretSide CaretSideOf(int script) { return IsRightToLeft(script) ? kSideRightToLeft : kSideLeftToRight; }

void BlinkCaret(ScriptState& state, std::span<Picture* const> surfaces, int script) {
    TextField& f = state.Field;
    for (Picture* surface : surfaces) {
        if (!surface || surface->Tag != "A") continue;
        f.BlinkState = f.BlinkState == kDraw ? kErase : kDraw;
        DrawCaret(state, f.BlinkState, *surface, CaretSideOf(script));
    }
}

void AppendChar(ScriptState& state, CharNum c, Picture& surface) {
    TextField& f = state.Field;
    const int ps = PixelSizeOf(state);
    const int script = state.CurrentScript;
    // Thai, Lao and Devanagari signs are placed on the letter before them.
    switch (script) {
    case kScriptThai: AppendThai(state, c, surface); return;
    case kScriptLao: AppendLao(state, c, surface); return;
    case kScriptDevanagari: AppendDevanagari(state, c, surface); return;
    default: break;
    }
    f.NotDrawn = false;
    if (IsRightToLeft(script)) {
        DrawCaret(state, kErase, surface, kSideRightToLeft);
        if (c == kCharBlank) {
            f.PenX -= kBlankAdvancePixels * ps;
        } else if (c == kCharLineBreak) {
            f.PenY += state.S.LineHeight;
            f.PenX = RightToLeftStart(state, surface);
        } else if (LoadGlyph(state, c) || c == kCharArabicNonJoiner) {
            // The non-joiner has no pixels; it only keeps the letters beside it apart.
            if (script == kScriptHebrew)
                DrawBackwardPlain(state, kDraw, surface);
            else
                DrawBackwardJoined(state, kDraw, c, surface);
        } else {
            state.S.UI.Beep();
            f.NotDrawn = true;
        }
        DrawCaret(state, kDraw, surface, kSideRightToLeft);
        return;
    }
    DrawCaret(state, kErase, surface, kSideLeftToRight);
    if (c == kCharBlank) {
        f.PenX += kBlankAdvancePixels * ps;
    } else if (c == kCharLineBreak) {
        f.PenY += state.S.LineHeight;
        f.PenX = 0;
    } else if (LoadGlyph(state, c)) {
        DrawForward(state, kDraw, surface);
    } else {
        f.NotDrawn = true;
    }
    DrawCaret(state, kDraw, surface, kSideLeftToRight);
}

void PushChar(ScriptState& state, CharNum c) {
    TextField& f = state.Field;
    f.CharCount = std::max(0, f.CharCount) + 1;
    if (static_cast<int>(f.CharStack.size()) <= f.CharCount)
        f.CharStack.resize(std::max<std::size_t>(f.CharStack.size() * 2, static_cast<std::size_t>(f.CharCount) + 1));
    f.CharStack[static_cast<std::size_t>(f.CharCount)] = c;
    if (static_cast<int>(f.Composed.size()) <= f.CharCount) f.Composed.resize(f.CharStack.size(), false);
    f.Composed[static_cast<std::size_t>(f.CharCount)] = f.NextComposed;
    f.NextComposed = false;
}

void TypeChar(ScriptState& state, CharNum c, Picture& surface) {
    AppendChar(state, c, surface);
    if (!state.Field.NotDrawn) PushChar(state, c);
}

void DeleteLast(ScriptState& state, Picture& surface) {
    TextField& f = state.Field;
    if (f.CharCount <= 0) {
        state.S.UI.Beep();
        if (!IsRightToLeft(f.SourceScript)) DrawCaret(state, kDraw, surface, kSideLeftToRight);
        return;
    }
    DrawCaret(state, kErase, surface, kSideLeftToRight);
    const CharNum last = f.LastChar();
    if (IsThaiChar(last)) {
        DeleteThai(state, surface);
        return;
    }
    if (IsLaoChar(last)) {
        DeleteLao(state, surface);
        return;
    }
    if (IsDevanagariChar(last)) {
        DeleteDevanagari(state, last, true, surface);
        return;
    }
    if (f.SourceScript == kScriptHebrew) {
        DeleteHebrew(state, surface);
        return;
    }
    if (f.SourceScript == kScriptArabic) {
        DeleteArabic(state, surface);
        return;
    }
    EraseLastForward(state, surface);
    DrawCaret(state, kDraw, surface, kSideLeftToRight);
    if (f.SourceScript == kScriptGreek && f.CharCount > 1 && f.LastChar() == kCharGreekSmallSigma) {
        RemoveLastPlain(state, surface);
        AppendChar(state, kCharGreekFinalSigma, surface);
        PushChar(state, kCharGreekFinalSigma);
    }
}

void RemoveLastPlain(ScriptState& state, Picture& surface) {
    DrawCaret(state, kErase, surface, kSideLeftToRight);
    EraseLastForward(state, surface);
}

double RightToLeftStart(const ScriptState& state, const Picture& surface) {
    return static_cast<double>(surface.Width()) * PixelSizeOf(state) - 100 - 6 * PixelSizeOf(state);
}

void RenderMarkup(ScriptState& state, std::string_view markup, Picture& surface) {
    TextField& f = state.Field;
    const int ps = PixelSizeOf(state);
    const double rightLimit = static_cast<double>(surface.Width()) * ps;
    f.LineCount = 0;
    std::vector<WordChar> word;
    int wordWidth = 0;
    MarkupReader reader(state.CurrentScript);
    // A word ends with its blank or line break. It moves to a new line first when it does not
    // fit, unless the pen is already at the left edge (a word wider than the whole line then
    // runs past the right edge rather than leave an empty line); a line is counted when the
    // word ends with a line break or had to move.
    auto endWord = [&](bool endsWithLineBreak) {
        f.CharCount = 0;
        bool wrapped = false;
        if (f.PenX > 0 && f.PenX + static_cast<double>(wordWidth) * ps > rightLimit) {
            AppendChar(state, kCharLineBreak, surface);
            wrapped = true;
        }
        if (endsWithLineBreak || wrapped) CountLine(f);
        DrawBufferedChars(state, word, surface);
        wordWidth = 0;
        state.S.UI.DoEvents();
    };
    for (std::size_t pos = 0; pos < markup.size();) {
        MarkupReader::Item item = reader.Next(markup, pos);
        state.CurrentScript = reader.Script();
        if (item.Char == kCharNotFound) continue;
        word.push_back({item.Char, reader.Script(), item.Marked});
        if (item.Char == kCharBlank)
            wordWidth += kBlankGlyphWidth;
        else if (LoadGlyph(state, item.Char))
            wordWidth += f.GlyphWidth + 2;
        if (item.Char == kCharBlank || item.Char == kCharLineBreak) endWord(item.Char == kCharLineBreak);
    }
    // A last word without a closing blank or line break is drawn too.
    if (!word.empty()) endWord(false);
    // The highlight belongs to this text only.
    f.MarkedRun = false;
    DrawCaret(state, kErase, surface, CaretSideOf(state.CurrentScript));
    state.S.UI.SetPointer(Pointer::Normal);
    CountLine(f);
}

std::string StackToStored(const ScriptState& state) {
    const TextField& f = state.Field;
    const int count = std::clamp(f.CharCount, 0, static_cast<int>(f.CharStack.size()) - 1);
    return PackText(std::span<const CharNum>(f.CharStack).subspan(1, static_cast<std::size_t>(count)));
}

} // namespace wendra
