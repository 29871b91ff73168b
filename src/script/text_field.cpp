#include "script/text_field.h"

#include "platform/picture.h"
#include "platform/session.h"
#include "script/internal/markup_reader.h"
#include "script/marks.h"
#include "script/shaping.h"

#include <algorithm>
#include <vector>

namespace wendra {

namespace {

constexpr int kBlankGlyphWidth = 6;
constexpr int kBlankAdvancePixels = 8;
constexpr CharNum kCharLowered1350 = 1350;

int PixelSizeOf(FieldContext ctx) { return std::max(1, ctx.S.PixelSize); }

bool IsRightToLeft(int script) { return CaretSideOf(script) == kSideRightToLeft; }

// The width to move over for c when it is taken back: 6 for a blank, else its glyph's width.
int WidthForRemoval(FieldContext ctx, CharNum c) {
    if (c == kCharBlank) {
        ctx.Field.GlyphWidth = kBlankGlyphWidth;
        return kBlankGlyphWidth;
    }
    LoadGlyph(ctx, c);
    return ctx.Field.GlyphWidth;
}

// Takes the last character off the stack the left-to-right way: the pen moves back over it and
// its glyph is erased there. A blank has no pixels to erase.
void EraseLastForward(FieldContext ctx, Picture& surface) {
    TextField& f = ctx.Field;
    if (f.CharCount <= 0) return;
    CharNum c = f.LastChar();
    int width = WidthForRemoval(ctx, c);
    f.PenX -= (width + 2) * PixelSizeOf(ctx);
    if (c != kCharBlank) DrawForward(ctx, kErase, surface);
    --f.CharCount;
}

// One buffered character of a word: its number, its script and whether it is in a marked run.
struct WordChar {
    CharNum Char;
    int Script;
    bool Marked;
};

// Draws the buffered characters of a word, each in its own script and highlight.
void DrawBufferedChars(FieldContext ctx, std::vector<WordChar>& word, Picture& surface) {
    TextField& f = ctx.Field;
    for (const WordChar& wc : word) {
        ctx.CurrentScript = wc.Script;
        f.MarkedRun = wc.Marked;
        AppendChar(ctx, wc.Char, surface);
        PushChar(f, wc.Char);
    }
    word.clear();
}

void CountLine(TextField& f) {
    ++f.LineCount;
    if (static_cast<int>(f.LineTops.size()) <= f.LineCount)
        f.LineTops.resize(static_cast<std::size_t>(f.LineCount) + 1);
    f.LineTops[static_cast<std::size_t>(f.LineCount)] = f.PenY;
}

// The text field as a FormStack: removing erases the last letter the way of the script, adding
// types (draws and pushes) a letter.
class FieldFormStack final : public FormStack {
public:
    FieldFormStack(FieldContext ctx, Picture& surface, bool arabic) : ctx_(ctx), surface_(surface), arabic_(arabic) {}
    int Count() const override { return ctx_.Field.CharCount; }
    CharNum Last() const override { return ctx_.Field.LastChar(); }
    void RemoveLast() override {
        if (arabic_)
            RemoveLastArabic(ctx_, Last(), surface_);
        else
            RemoveLastHebrew(ctx_, Last(), surface_);
    }
    void Type(CharNum c) override { TypeChar(ctx_, c, surface_); }

private:
    FieldContext ctx_;
    Picture& surface_;
    bool arabic_;
};

// Takes the last character c off a right-to-left field: the pen moves right over it and its
// glyph is erased with the placement it was drawn with.
void EraseLastRightToLeft(FieldContext ctx, CharNum c, bool joined, Picture& surface) {
    TextField& f = ctx.Field;
    if (f.CharCount <= 0) return;
    const int width = WidthForRemoval(ctx, c);
    const int advance = joined && JoinsNext(c) ? width : width + 2;
    f.PenX += advance * PixelSizeOf(ctx);
    --f.CharCount;
    if (c == kCharBlank) return;
    if (joined)
        DrawBackwardJoined(ctx, kErase, c, surface);
    else
        DrawBackwardPlain(ctx, kErase, surface);
}

} // namespace

void DrawBackwardJoined(FieldContext ctx, DrawMode mode, CharNum c, Picture& surface) {
    TextField& f = ctx.Field;
    const int ps = PixelSizeOf(ctx);
    double y = c == kCharLowered1350 ? f.PenY + 4 * ps : f.PenY;
    DrawGlyph(ctx, mode, f.PenX - f.GlyphWidth * ps, y, surface);
    if (mode != kErase) f.PenX -= (JoinsNext(c) ? f.GlyphWidth : f.GlyphWidth + 2) * ps;
}

void AppendChar(FieldContext ctx, CharNum c, Picture& surface) {
    TextField& f = ctx.Field;
    const int ps = PixelSizeOf(ctx);
    const int script = ctx.CurrentScript;
    // Thai, Lao and Devanagari signs are placed on the letter before them.
    switch (script) {
    case kScriptThai: AppendThai(ctx, c, surface); return;
    case kScriptLao: AppendLao(ctx, c, surface); return;
    case kScriptDevanagari: AppendDevanagari(ctx, c, surface); return;
    default: break;
    }
    f.NotDrawn = false;
    if (IsRightToLeft(script)) {
        DrawCaret(ctx, kErase, surface, kSideRightToLeft);
        if (c == kCharBlank) {
            f.PenX -= kBlankAdvancePixels * ps;
        } else if (c == kCharLineBreak) {
            f.PenY += ctx.S.LineHeight;
            f.PenX = RightToLeftStart(ctx, surface);
        } else if (LoadGlyph(ctx, c) || c == kCharArabicNonJoiner) {
            // The non-joiner has no pixels; it only keeps the letters beside it apart.
            if (script == kScriptHebrew)
                DrawBackwardPlain(ctx, kDraw, surface);
            else
                DrawBackwardJoined(ctx, kDraw, c, surface);
        } else {
            ctx.S.UI.Beep();
            f.NotDrawn = true;
        }
        DrawCaret(ctx, kDraw, surface, kSideRightToLeft);
        return;
    }
    DrawCaret(ctx, kErase, surface, kSideLeftToRight);
    if (c == kCharBlank) {
        f.PenX += kBlankAdvancePixels * ps;
    } else if (c == kCharLineBreak) {
        f.PenY += ctx.S.LineHeight;
        f.PenX = 0;
    } else if (LoadGlyph(ctx, c)) {
        DrawForward(ctx, kDraw, surface);
    } else {
        f.NotDrawn = true;
    }
    DrawCaret(ctx, kDraw, surface, kSideLeftToRight);
}

void TypeChar(FieldContext ctx, CharNum c, Picture& surface) {
    AppendChar(ctx, c, surface);
    if (!ctx.Field.NotDrawn) PushChar(ctx.Field, c);
}

void DeleteLast(FieldContext ctx, Picture& surface) {
    TextField& f = ctx.Field;
    if (f.CharCount <= 0) {
        ctx.S.UI.Beep();
        if (!IsRightToLeft(f.SourceScript)) DrawCaret(ctx, kDraw, surface, kSideLeftToRight);
        return;
    }
    DrawCaret(ctx, kErase, surface, kSideLeftToRight);
    const CharNum last = f.LastChar();
    if (IsThaiChar(last)) {
        DeleteThai(ctx, surface);
        return;
    }
    if (IsLaoChar(last)) {
        DeleteLao(ctx, surface);
        return;
    }
    if (IsDevanagariChar(last)) {
        DeleteDevanagari(ctx, last, true, surface);
        return;
    }
    if (f.SourceScript == kScriptHebrew) {
        DeleteHebrew(ctx, surface);
        return;
    }
    if (f.SourceScript == kScriptArabic) {
        DeleteArabic(ctx, surface);
        return;
    }
    EraseLastForward(ctx, surface);
    DrawCaret(ctx, kDraw, surface, kSideLeftToRight);
    if (f.SourceScript == kScriptGreek && f.CharCount > 1 && f.LastChar() == kCharGreekSmallSigma) {
        RemoveLastPlain(ctx, surface);
        AppendChar(ctx, kCharGreekFinalSigma, surface);
        PushChar(f, kCharGreekFinalSigma);
    }
}

void RemoveLastPlain(FieldContext ctx, Picture& surface) {
    DrawCaret(ctx, kErase, surface, kSideLeftToRight);
    EraseLastForward(ctx, surface);
}

void RenderMarkup(FieldContext ctx, std::string_view markup, Picture& surface) {
    TextField& f = ctx.Field;
    const int ps = PixelSizeOf(ctx);
    const double rightLimit = static_cast<double>(surface.Width()) * ps;
    f.LineCount = 0;
    std::vector<WordChar> word;
    int wordWidth = 0;
    MarkupReader reader(ctx.CurrentScript);
    // A word ends with its blank or line break. It moves to a new line first when it does not
    // fit, unless the pen is already at the left edge (a word wider than the whole line then
    // runs past the right edge rather than leave an empty line); a line is counted when the
    // word ends with a line break or had to move. Right to left the pen starts at the right
    // and the word must fit before the left edge.
    auto doesNotFit = [&] {
        const double width = static_cast<double>(wordWidth) * ps;
        if (IsRightToLeft(ctx.CurrentScript)) return f.PenX < RightToLeftStart(ctx, surface) && f.PenX - width < 0;
        return f.PenX > 0 && f.PenX + width > rightLimit;
    };
    auto endWord = [&](bool endsWithLineBreak) {
        f.CharCount = 0;
        bool wrapped = false;
        if (doesNotFit()) {
            AppendChar(ctx, kCharLineBreak, surface);
            wrapped = true;
        }
        if (endsWithLineBreak || wrapped) CountLine(f);
        DrawBufferedChars(ctx, word, surface);
        wordWidth = 0;
        ctx.S.UI.DoEvents();
    };
    for (std::size_t pos = 0; pos < markup.size();) {
        MarkupReader::Item item = reader.Next(markup, pos);
        ctx.CurrentScript = reader.Script();
        if (item.Char == kCharNotFound) continue;
        word.push_back({item.Char, reader.Script(), item.Marked});
        if (item.Char == kCharBlank)
            wordWidth += kBlankGlyphWidth;
        else if (LoadGlyph(ctx, item.Char))
            wordWidth += f.GlyphWidth + 2;
        if (item.Char == kCharBlank || item.Char == kCharLineBreak) endWord(item.Char == kCharLineBreak);
    }
    // A last word without a closing blank or line break is drawn too.
    if (!word.empty()) endWord(false);
    // The highlight belongs to this text only.
    f.MarkedRun = false;
    DrawCaret(ctx, kErase, surface, CaretSideOf(ctx.CurrentScript));
    ctx.S.UI.SetPointer(Pointer::Normal);
    CountLine(f);
}

void ShapeHebrewKey(FieldContext ctx, CharNum& c, Picture& surface) {
    FieldFormStack stack(ctx, surface, false);
    ShapeHebrew(stack, c);
}

void ShapeArabicKey(FieldContext ctx, CharNum& c, Picture& surface) {
    FieldFormStack stack(ctx, surface, true);
    ShapeArabic(stack, c);
}

void RemoveLastHebrew(FieldContext ctx, CharNum c, Picture& surface) {
    DrawCaret(ctx, kErase, surface, kSideRightToLeft);
    EraseLastRightToLeft(ctx, c, false, surface);
}

void RemoveLastArabic(FieldContext ctx, CharNum c, Picture& surface) {
    DrawCaret(ctx, kErase, surface, kSideRightToLeft);
    EraseLastRightToLeft(ctx, c, true, surface);
}

void DeleteHebrew(FieldContext ctx, Picture& surface) {
    DrawCaret(ctx, kErase, surface, kSideRightToLeft);
    EraseLastRightToLeft(ctx, ctx.Field.LastChar(), false, surface);
    FieldFormStack stack(ctx, surface, false);
    ShapeHebrewAfterDelete(stack);
    DrawCaret(ctx, kDraw, surface, kSideRightToLeft);
}

void DeleteArabic(FieldContext ctx, Picture& surface) {
    DrawCaret(ctx, kErase, surface, kSideRightToLeft);
    const CharNum c = ctx.Field.LastChar();
    EraseLastRightToLeft(ctx, c, true, surface);
    FieldFormStack stack(ctx, surface, true);
    ShapeArabicAfterDelete(stack, c);
    DrawCaret(ctx, kDraw, surface, kSideRightToLeft);
}

} // namespace wendra
