#pragma once
// The state of the script text field and its pen: the typed characters, the pen position, the
// glyph cache, drawing one glyph of the glyph font at the pen, and the caret. The rules of
// typing and laying out whole texts (text_field.h) and of placing marks (marks.h) build on these.
//
// Pen positions and widths are twips; a Picture is in pixels, and the pen converts with
// Session::PixelSize.

#include "script/char_num.h"
#include "script/glyph_record.h"
#include "script/scripts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wendra {

struct Session;
class Picture;
class RecordFile;

inline constexpr int kGlyphCacheSlots = 100;
// The input fields take at most this many characters (InputFull).
inline constexpr int kInputLimit = 60;

// Whether a glyph or the caret is drawn in its colour or erased to the background.
enum DrawMode : int { kErase = 0, kDraw = 1 };
// The side of the pen the caret stands on: right of it for left-to-right text, left of it for
// right-to-left text.
enum CaretSide : int { kSideLeftToRight = 0, kSideRightToLeft = 1 };

// A slot of the glyph cache. LastUse orders the slots by their last use; 0 is never used.
struct GlyphSlot {
    CharNum Char = kNoChar;
    GlyphRecord Glyph;
    bool Drawable = false; // false for an empty or unreadable glyph record
    std::uint64_t LastUse = 0;
};

// The glyph cache: the 100 glyphs used last, so that frequent characters are not read from the
// font again. The least recently used slot is replaced (the first one on a tie, so empty slots
// fill in order). Uses are ordered by a counter rather than the wall clock, so the order stays
// exact within one second and across midnight.
struct GlyphCache {
    std::array<GlyphSlot, kGlyphCacheSlots> Slots{};
    std::uint64_t UseCounter = 0;
    std::uint64_t RecordsRead = 0; // glyph records read from the font so far
};

// The state of the script text field, one set for the whole program.
struct TextField {
    // The characters of the current input text, counted from 1: CharStack[1] .. CharStack[CharCount].
    // Element 0 is unused. PushChar grows the stack when a long word needs more room.
    CharText CharStack = CharText(kInputLimit + 1, kNoChar);
    int CharCount = 0;
    bool InputFull = false;
    int SourceScript = kScriptLatin; // the script of the text typed into the active field
    DrawMode BlinkState = kErase;    // what the last blink step did to the caret
    // Pen position in twips: the top-left corner of the next glyph cell for left-to-right text;
    // for right-to-left text PenX is the left edge of the last character drawn.
    double PenX = 0;
    double PenY = 0;
    int GlyphWidth = 0;
    int TextColour = 0; // palette index of the glyphs
    bool FieldBusy = false;
    bool MarkedRun = false;
    bool NotDrawn = false;
    // The Devanagari no-join key: the field it was typed in and the number of characters then,
    // so that it holds for the next key of that field only.
    const Picture* NoComposeField = nullptr;
    int NoComposeCount = -1;
    // Which stacked characters were composed from the one before them by typing (Devanagari
    // conjuncts): a backspace gives those back their first part, and takes any other away
    // whole. NextComposed marks the character pushed next.
    // The Thai or Lao character drawn last and the pen after it: a sign drawn without a typed
    // stack (a result line, an entry's word) sits on the letter drawn just before it.
    CharNum LastDrawn = kNoChar;
    double LastDrawnX = 0, LastDrawnY = 0;
    std::vector<bool> Composed = std::vector<bool>(kInputLimit + 1, false);
    bool NextComposed = false;
    bool ComposedAt(int i) const {
        return i >= 1 && i < static_cast<int>(Composed.size()) && Composed[static_cast<std::size_t>(i)];
    }
    // Top y (twips) of the lines laid out by RenderMarkup, counted from 1 like CharStack.
    std::vector<double> LineTops = std::vector<double>(1, 0.0);
    int LineCount = 0;

    // The current glyph: the one in cache slot GlyphSlot, or Glyph when that is -1 (a glyph the
    // cache does not keep), so that a glyph found in the cache is not copied for every letter.
    GlyphRecord Glyph;
    int GlyphSlot = -1;
    GlyphCache Cache;
    const GlyphRecord& CurrentGlyph() const {
        return GlyphSlot >= 0 ? Cache.Slots[static_cast<std::size_t>(GlyphSlot)].Glyph : Glyph;
    }

    // Character i of the stack (1-based), or kNoChar outside 1 .. CharCount.
    CharNum CharAt(int i) const {
        return i >= 1 && i <= CharCount && i < static_cast<int>(CharStack.size())
                   ? CharStack[static_cast<std::size_t>(i)]
                   : kNoChar;
    }
    CharNum LastChar() const { return CharAt(CharCount); }
    // Top of line k (1-based), or 0 outside 1 .. LineCount.
    double LineTop(int k) const {
        return k >= 1 && k <= LineCount && k < static_cast<int>(LineTops.size()) ? LineTops[static_cast<std::size_t>(k)]
                                                                                 : 0.0;
    }
};

// Holds FieldBusy while a text is drawn, so that the caret blink keeps out of the drawing, and
// gives it back its earlier value on every way out.
class FieldBusyScope {
public:
    explicit FieldBusyScope(TextField& field) : field_(field), was_(field.FieldBusy) { field_.FieldBusy = true; }
    ~FieldBusyScope() { field_.FieldBusy = was_; }
    FieldBusyScope(const FieldBusyScope&) = delete;
    FieldBusyScope& operator=(const FieldBusyScope&) = delete;

private:
    TextField& field_;
    bool was_;
};

// What drawing and typing in a text field work with: the session (pixel size, line height, the
// beep, pending events), the glyph font (null while none is open), the script being written
// (marked-up texts switch it as they go) and the field. ScriptState gives the one of the run's
// own field, so code that holds the run's script state passes that.
struct FieldContext {
    Session& S;
    const RecordFile* GlyphFile;
    int& CurrentScript;
    TextField& Field;
};

// Makes c's glyph current (TextField::CurrentGlyph, GlyphWidth). Nothing for c <= 0. Returns false when
// c has nothing to draw: c <= 0, no glyph font, or an empty or unreadable record (GlyphWidth is
// then 0).
bool LoadGlyph(FieldContext ctx, CharNum c);

// Draws or erases the current glyph with its cell's top-left at (x, y) twips.
void DrawGlyph(FieldContext ctx, DrawMode mode, double x, double y, Picture& surface);

// Two placements at the pen. Forward: at (PenX, PenY), the pen moves right when drawing.
// Backward plain: the glyph ends at PenX, the pen moves left when drawing.
void DrawForward(FieldContext ctx, DrawMode mode, Picture& surface);
void DrawBackwardPlain(FieldContext ctx, DrawMode mode, Picture& surface);

void DrawCaret(FieldContext ctx, DrawMode mode, Picture& surface, CaretSide side);
// The caret side of a script: right to left for Hebrew and Arabic script.
CaretSide CaretSideOf(int script);
// One blink step for the window whose picture boxes are `surfaces` (in control order): the
// caret of the one tagged "A" is alternately drawn and erased.
void BlinkCaret(FieldContext ctx, std::span<Picture* const> surfaces, int script);

// Puts c on the stack of typed characters.
void PushChar(TextField& field, CharNum c);
// The PenX (twips) at which a right-to-left line starts.
double RightToLeftStart(FieldContext ctx, const Picture& surface);

// The stacked characters as a stored string, two bytes each, low byte first.
std::string StackToStored(const TextField& field);

} // namespace wendra
