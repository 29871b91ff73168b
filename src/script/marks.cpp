/*
 * Draws, erases and composes Thai, Lao and Devanagari characters at the pen of a text field. A
 * placement function gives pixel offsets and an advance for a character, and DrawPlaced applies
 * them to the glyph loaded last, so the glyph has to be loaded first. The append functions only
 * draw; the Thai and Lao ones take the field's last character as the neighbour, so a character is
 * added to the field after it is drawn. Deleting works out the same placement again, steps the pen
 * back by its advance and erases there. For typed Devanagari, DropJoiningVirama goes before
 * ComposeDevanagari, whose result is then drawn.
 */
#include "script/marks.h"

#include "platform/picture.h"
#include "platform/session.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace wendra {

namespace {

// No glyph is loaded for a blank, so its measures are fixed here. The advance is the width + 2,
// the sum AdvanceOf makes for a spacing glyph; drawing and deleting both use it, so the pen
// returns to where it was.
constexpr int kBlankWidth = 6;
constexpr int kBlankAdvance = 8;
constexpr CharNum kVirama = 1999;
constexpr CharNum kNga = 2004;
constexpr CharNum kHalfKa = 2034; // ka with virama, the spacing part of 2035-2037

constexpr CharNum kThaiSaraAm = 694; // drawn as sara aa, with the nikhahit on the letter before it
constexpr CharNum kThaiNikhahit = 1249;
constexpr CharNum kLaoSaraAm = 951;

bool In(CharNum c, int lo, int hi) { return c >= lo && c <= hi; }

// The scale of every offset and advance. It is at least 1, since a PixelSize of 0 would put all
// signs on the pen and leave the pen standing still.
int PixelSizeOf(FieldContext ctx) { return std::max(1, ctx.S.PixelSize); }

// Where a character is drawn from the pen, and how far the pen then moves (pixels). The
// advance kSpacing means the glyph's width + 2.
constexpr int kSpacing = -1000;
// Offsets are in unscaled font pixels: with a pixel size of 2, X = 10 and Y = -20 draw the glyph
// 20 pixels left of the pen and 40 above it. An Advance of 0 leaves the pen where the letter
// ended, so that a further sign is placed from the same point.
struct Placement {
    bool Valid = true;
    int X = 0;
    int Y = 0;
    int Advance = kSpacing;
};

bool IsThaiUpper(CharNum c) { return In(c, 689, 693); }
constexpr int kSaraAaAdvance = 7; // the pen's advance over sara aa (and sara am): width 5 + 2
// The nikhahit of sara am sits where an upper vowel sits on the letter before it.
constexpr Placement kNikhahitPlacement = {true, 10, -20, 0};
bool IsThaiLower(CharNum c) { return c == 695 || c == 696; }
bool IsThaiTop(CharNum c) { return In(c, 697, 700); }
bool IsThaiLeadingVowel(CharNum c) { return In(c, 685, 688) || c == kCharThaiSaraAe; }
bool IsLaoUpper(CharNum c) { return c == 912 || c == 913 || In(c, 915, 919); }
bool IsLaoTop(CharNum c) { return In(c, 921, 924); }

// Chooses by the character before as well as by c, so drawing, redrawing and deleting must all
// pass the same prev; another one gives other offsets and the erasing misses the drawn pixels.
Placement ThaiPlacement(CharNum c, CharNum prev) {
    const bool cons = IsThaiConsonant(prev);
    Placement p;
    if (c == 689) return {cons, 8, -20, 0};
    if (In(c, 690, 693) || c == 701) return {cons, 10, -20, 0};
    // This sign also stacks on 690, and then stands 6 pixels higher (-26 instead of -20) to clear
    // it.
    if (c == 702) return {cons || prev == 690, 10, prev == 690 ? -26 : -20, 0};
    // The signs below the letter go 2 pixels deeper under 651 to 653: 695 after 651 is drawn 9
    // left and 5 down, after another consonant 9 left and 3 down.
    if (c == 695 || c == 696) return {cons, c == 695 ? 9 : 10, In(prev, 651, 653) ? 5 : 3, 0};
    // Sara am spaces as sara aa; its nikhahit is drawn on the letter (ThaiSaraAmRing), and a
    // tone mark after it stands above the nikhahit, over the letter.
    if (c == kThaiSaraAm) return {cons, 0, 0, kSpacing};
    // A tone mark stands at -22 over a bare consonant or one with a lower vowel, and at -30 over
    // an upper vowel. After anything else but sara am it is refused.
    if (IsThaiTop(c)) {
        int y = -22;
        bool valid = true;
        if (IsThaiUpper(prev))
            y = -30;
        else if (prev == kThaiSaraAm)
            y = -26; // the nikhahit is lower than an upper vowel
        else if (!cons && !IsThaiLower(prev))
            valid = false;
        // After sara am the pen has already moved 7 pixels past the letter, so the mark reaches
        // back 5 + 7 = 12 to land where it would stand without it.
        return {valid, prev == kThaiSaraAm ? 5 + kSaraAaAdvance : 5, y, 0};
    }
    // These two keep the default placement, spaced by their own width, and are only checked: they
    // need a consonant, a tone mark or a 684 before them.
    if (c == 683 || c == 684) p.Valid = cons || IsThaiTop(prev) || prev == 684;
    // A leading vowel is written before its consonant, so it may start a text but not follow
    // another leading vowel. The exception is 685 after 685.
    if (IsThaiLeadingVowel(c)) p.Valid = !IsThaiLeadingVowel(prev) || (c == 685 && prev == 685);
    return p;
}

// Lao refuses only a tone mark with no character before it. The other signs are placed whatever
// prev is, and prev otherwise only sets the height of a tone mark.
Placement LaoPlacement(CharNum c, CharNum prev) {
    if (IsLaoUpper(c)) return {true, 12, -20, 0};
    if (c == 914) return {true, 9, 5, 0};
    if (c == 920) return {true, 10, 5, 0};
    if (IsLaoTop(c)) {
        int y = -22;
        if (IsLaoUpper(prev))
            y = -30;
        else if (prev == kLaoSaraAm)
            y = -28;
        return {prev != kNoChar, 8, y, 0};
    }
    // Lao sara am is drawn as one glyph, raised by 3 pixels, without the separate ring that Thai
    // needs. A tone mark after it keeps its X of 8 and only changes height, to -28.
    if (c == kLaoSaraAm) return {true, 0, -3, kSpacing};
    return {};
}

int AdvanceOf(const Placement& p, int width) {
    if (p.Advance == kSpacing) return width + 2;
    return p.Advance;
}

// Draws or erases the current glyph at the placement's offsets; the pen moves when drawing.
void DrawPlaced(FieldContext ctx, PlaceMode mode, const Placement& p, Picture& surface) {
    TextField& f = ctx.Field;
    const int ps = PixelSizeOf(ctx);
    // The glyph is whichever LoadGlyph loaded last. Erasing leaves the pen alone, so whoever
    // erases has to move it back first; drawing and redrawing both move it on.
    DrawGlyph(ctx, mode == kPlaceErase ? kErase : kDraw, f.PenX - p.X * ps, f.PenY + p.Y * ps, surface);
    if (mode != kPlaceErase) f.PenX += AdvanceOf(p, f.GlyphWidth) * ps;
}

void Place(FieldContext ctx, PlaceMode mode, const Placement& p, Picture& surface) {
    // Validity counts for new characters only. Erasing and redrawing go through regardless, as
    // they concern what already stands in the field.
    if (mode == kPlaceDraw && !p.Valid) {
        ctx.S.UI.Beep();
        ctx.Field.NotDrawn = true;
        return;
    }
    DrawPlaced(ctx, mode, p, surface);
}

// The nikhahit of Thai sara am, drawn (or erased) on the letter before the pen; the current
// glyph is sara am's again afterwards.
void ThaiSaraAmRing(FieldContext ctx, PlaceMode mode, Picture& surface) {
    // The nikhahit has an advance of 0, so the pen still stands behind the letter when sara am's
    // own glyph follows. That glyph must be loaded again because the next DrawPlaced draws the
    // current one.
    if (LoadGlyph(ctx, kThaiNikhahit)) DrawPlaced(ctx, mode, kNikhahitPlacement, surface);
    LoadGlyph(ctx, kThaiSaraAm);
}

// Devanagari glyph placement.
Placement DevanagariPlacement(CharNum g) {
    // Glyphs with an advance of 0 hang 13 to 15 pixels below the pen line under the part before
    // them; those with 6 follow beside them. For 2070 the pen passes 2004 by its width + 2, stays
    // for 2071 and moves 6 for 2072.
    switch (g) {
    case 2067:
    case 2069:
    case 2071:
    case 2074: return {true, 16, 15, 0};
    case 2081:
    case 2083: return {true, 16, 14, 0};
    case 2077: return {true, 16, 13, 0};
    case 2079: return {true, 18, 14, 0};
    case 2087:
    case 2091: return {true, 12, 14, 0};
    case 2095: return {true, 13, 14, 0};
    case 2098: return {true, 10, 14, 0};
    case 2072:
    case 2075:
    case 2084: return {true, 4, 2, 6};
    case 2088:
    case 2099:
    case 2101: return {true, 5, 2, 6};
    case 2092: return {true, 7, 2, 6};
    default: return {};
    }
}

// Conjuncts drawn as several glyphs. Those made with ṅa (2004) draw its glyph as their first
// part, so that each conjunct draws every letter it holds, whether it was typed or pasted.
struct Composite {
    // A 0 in Glyphs is an empty place and is skipped by GlyphsOf.
    CharNum Char;
    std::array<CharNum, 3> Glyphs;
};
constexpr Composite kComposites[] = {
    {2035, {kHalfKa, 2001, 0}}, {2036, {kHalfKa, 2005, 0}}, {2037, {kHalfKa, 2014, 0}}, {2066, {kNga, 2067, 0}},
    {2068, {kNga, 2069, 0}},    {2070, {kNga, 2071, 2072}}, {2073, {kNga, 2074, 2075}}, {2076, {kNga, 2077, 0}},
    {2078, {kNga, 2079, 0}},    {2080, {kNga, 2081, 0}},    {2082, {kNga, 2083, 2084}}, {2086, {kNga, 2087, 2088}},
    {2090, {kNga, 2091, 2092}}, {2094, {kNga, 2095, 0}},    {2097, {kNga, 2098, 2099}}, {2100, {kNga, 2101, 0}},
};

// The glyphs a Devanagari character is drawn with, in order.
std::vector<CharNum> GlyphsOf(CharNum c) {
    for (const Composite& k : kComposites) {
        if (k.Char != c) continue;
        std::vector<CharNum> out;
        for (CharNum g : k.Glyphs)
            if (g) out.push_back(g);
        return out;
    }
    return {c};
}

// Typing t after l gives n.
struct Conjunct {
    // L may itself be a conjunct, so longer ones grow a key at a time: 2000 after 2004 gives 2066,
    // 2015 after that 2068, and 2025 after that 2070. T is a plain consonant in every row.
    CharNum T, L, N;
};
constexpr Conjunct kConjuncts[] = {
    {2000, 2000, 2033}, {2000, 2004, 2066}, {2001, 2000, 2035}, {2001, 2004, 2080}, {2002, 2004, 2085},
    {2003, 2004, 2089}, {2004, 2004, 2094}, {2005, 2005, 2102}, {2005, 2000, 2036}, {2006, 2005, 2103},
    {2007, 2007, 2110}, {2008, 2007, 2111}, {2009, 2005, 2105}, {2014, 2000, 2037}, {2015, 2000, 2038},
    {2015, 2066, 2068}, {2019, 2003, 2061}, {2019, 2000, 2043}, {2019, 2004, 2096}, {2024, 2005, 2106},
    {2024, 2003, 2063}, {2024, 2000, 2045}, {2024, 2052, 2053}, {2024, 2004, 2097}, {2025, 2005, 2107},
    {2025, 2006, 2108}, {2025, 2002, 2058}, {2025, 2059, 2060}, {2025, 2003, 2064}, {2025, 2061, 2062},
    {2025, 2000, 2046}, {2025, 2043, 2044}, {2025, 2047, 2048}, {2025, 2052, 2054}, {2025, 2038, 2039},
    {2025, 2040, 2041}, {2025, 2050, 2051}, {2025, 2001, 2056}, {2025, 2004, 2100}, {2025, 2085, 2086},
    {2025, 2089, 2090}, {2025, 2066, 2073}, {2025, 2068, 2070}, {2025, 2080, 2082}, {2026, 2103, 2104},
    {2026, 2006, 2109}, {2026, 2002, 2059}, {2026, 2003, 2065}, {2026, 2000, 2047}, {2026, 2038, 2040},
    {2026, 2001, 2057}, {2026, 2089, 2093}, {2027, 2000, 2049}, {2028, 2000, 2050}, {2028, 2052, 2055},
    {2028, 2038, 2042}, {2028, 2076, 2078}, {2030, 2000, 2052}, {2030, 2066, 2076},
};

// Each N stands in one row only, so the row found is the one way to make n. L is smaller than N
// throughout, which is what ends the recursion in AppendDevanagariLetters; a new row has to keep
// both rules.
const Conjunct* ConjunctMaking(CharNum n) {
    for (const Conjunct& k : kConjuncts)
        if (k.N == n) return &k;
    return nullptr;
}

// Besides giving the width, this leaves the glyph of c loaded for the DrawPlaced that follows.
int LoadWidth(FieldContext ctx, CharNum c) {
    if (c == kCharBlank) {
        ctx.Field.GlyphWidth = kBlankWidth;
        return kBlankWidth;
    }
    LoadGlyph(ctx, c);
    return ctx.Field.GlyphWidth;
}

// Moves the pen back over the glyphs of c and erases them where they were drawn.
void EraseDevanagari(FieldContext ctx, CharNum c, Picture& surface) {
    TextField& f = ctx.Field;
    const int ps = PixelSizeOf(ctx);
    if (c == kCharBlank) {
        f.PenX -= kBlankAdvance * ps;
        return;
    }
    std::vector<CharNum> glyphs = GlyphsOf(c);
    // Backwards, because each glyph was placed from the pen its predecessors left. For 2070 the
    // pen goes back 6 and 2072 is erased, then 2071 from the same point, then the pen goes back
    // over 2004.
    for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
        const int width = LoadWidth(ctx, *it);
        const Placement p = DevanagariPlacement(*it);
        f.PenX -= AdvanceOf(p, width) * ps;
        DrawPlaced(ctx, kPlaceErase, p, surface);
    }
}

void AppendPlaced(FieldContext ctx, CharNum c, Picture& surface, bool lao) {
    TextField& f = ctx.Field;
    f.NotDrawn = false;
    DrawCaret(ctx, kErase, surface, kSideLeftToRight);
    if (c == kCharBlank) {
        f.PenX += kBlankAdvance * PixelSizeOf(ctx);
    } else if (c == kCharLineBreak) {
        f.PenY += ctx.S.LineHeight;
        f.PenX = 0;
    } else if (LoadGlyph(ctx, c)) {
        // With an empty field the character drawn last still counts as the neighbour, but only
        // while the pen stands exactly where that character left it. Once the pen has moved, a
        // sign that needs a letter finds none.
        const bool drawnJustBefore = f.LastDrawnX == f.PenX && f.LastDrawnY == f.PenY;
        const CharNum prev = f.CharCount > 0 ? f.LastChar() : drawnJustBefore ? f.LastDrawn : kNoChar;
        if (lao)
            PlaceLao(ctx, kPlaceDraw, c, prev, surface);
        else
            PlaceThai(ctx, kPlaceDraw, c, prev, surface);
    } else {
        ctx.S.UI.Beep();
        f.NotDrawn = true;
    }
    // A refused character leaves the record as it was, so the next one is still judged against the
    // last character really drawn.
    if (!f.NotDrawn) {
        f.LastDrawn = c;
        f.LastDrawnX = f.PenX;
        f.LastDrawnY = f.PenY;
    }
    DrawCaret(ctx, kDraw, surface, kSideLeftToRight);
}

void DeletePlaced(FieldContext ctx, Picture& surface, bool lao) {
    TextField& f = ctx.Field;
    const int ps = PixelSizeOf(ctx);
    const CharNum c = f.LastChar();
    // Positions count from 1 and the last character is at CharCount, so this is the one before it,
    // the same neighbour c was drawn with.
    const CharNum prev = f.CharAt(f.CharCount - 1);
    const int width = LoadWidth(ctx, c);
    const Placement p = lao ? LaoPlacement(c, prev) : ThaiPlacement(c, prev);
    // The pen goes back by the advance the character took.
    f.PenX -= (c == kCharBlank ? kBlankAdvance : AdvanceOf(p, width)) * ps;
    // Lowered before any redrawing, so that RedrawLast finds the letter under the sign and not the
    // sign just taken off.
    f.CharCount = std::max(0, f.CharCount - 1);
    if (c != kCharBlank && c != kCharLineBreak) DrawPlaced(ctx, kPlaceErase, p, surface);
    if (c == kThaiSaraAm) {
        ThaiSaraAmRing(ctx, kPlaceErase, surface);
        if (f.CharCount > 0) RedrawLast(ctx, surface); // the ring's pixels were the letter's too
    }
    // Erasing a sign may have cleared pixels of its letter.
    if (IsNonSpacingSign(c) && f.CharCount > 0) RedrawLast(ctx, surface);
    DrawCaret(ctx, kDraw, surface, kSideLeftToRight);
}

} // namespace

bool IsThaiConsonant(CharNum c) { return In(c, 639, 682) || c == 711; }

bool IsLaoConsonant(CharNum c) { return In(c, 900, 907) || In(c, 925, 937) || In(c, 940, 949) || c == 952; }

bool IsNonSpacingSign(CharNum c) { return In(c, 689, 702) || In(c, 912, 924); }

bool IsThaiChar(CharNum c) { return In(c, kCharThaiFirst, kCharThaiLast) || c == kCharThaiSaraAe; }

bool IsLaoChar(CharNum c) { return In(c, kCharLaoFirst, 964); }

bool IsDevanagariChar(CharNum c) { return c > 1984; }

void PlaceThai(FieldContext ctx, PlaceMode mode, CharNum c, CharNum prev, Picture& surface) {
    const Placement p = ThaiPlacement(c, prev);
    // The ring goes first, while the pen still stands right behind the letter; Place then moves it
    // on. A refused sara am must not leave its ring on the character before it, hence the check
    // here too.
    if (c == kThaiSaraAm && (p.Valid || mode != kPlaceDraw)) ThaiSaraAmRing(ctx, mode, surface);
    Place(ctx, mode, p, surface);
}

void PlaceLao(FieldContext ctx, PlaceMode mode, CharNum c, CharNum prev, Picture& surface) {
    Place(ctx, mode, LaoPlacement(c, prev), surface);
}

void PlaceDevanagari(FieldContext ctx, PlaceMode mode, CharNum glyph, Picture& surface) {
    DrawPlaced(ctx, mode, DevanagariPlacement(glyph), surface);
}

void AppendThai(FieldContext ctx, CharNum c, Picture& surface) { AppendPlaced(ctx, c, surface, false); }

void AppendLao(FieldContext ctx, CharNum c, Picture& surface) { AppendPlaced(ctx, c, surface, true); }

void AppendDevanagari(FieldContext ctx, CharNum c, Picture& surface) {
    TextField& f = ctx.Field;
    f.NotDrawn = false;
    DrawCaret(ctx, kErase, surface, kSideLeftToRight);
    if (c == kCharBlank) {
        f.PenX += kBlankAdvance * PixelSizeOf(ctx);
    } else if (c == kCharLineBreak) {
        f.PenY += ctx.S.LineHeight;
        f.PenX = 0;
    } else {
        bool drawn = false;
        // A part whose glyph does not load is left out and the rest is still drawn. Only a
        // character of which nothing was drawn beeps and sets NotDrawn.
        if (c > 0)
            for (CharNum g : GlyphsOf(c)) {
                if (!LoadGlyph(ctx, g)) continue;
                PlaceDevanagari(ctx, kPlaceDraw, g, surface);
                drawn = true;
            }
        if (!drawn) {
            ctx.S.UI.Beep();
            f.NotDrawn = true;
        }
    }
    DrawCaret(ctx, kDraw, surface, kSideLeftToRight);
}

std::optional<CharNum> DevanagariConjunct(CharNum t, CharNum l) {
    for (const Conjunct& k : kConjuncts)
        if (k.T == t && k.L == l) return k.N;
    return std::nullopt;
}

void DropJoiningVirama(FieldContext ctx, CharNum t, Picture& surface) {
    TextField& f = ctx.Field;
    if (f.CharCount < 2 || f.LastChar() != kVirama) return;
    // Right after the no-join key the virama is meant to stay visible, so it is kept even where a
    // conjunct exists.
    if (f.NoComposeField == &surface && f.NoComposeCount == f.CharCount) return;
    if (!DevanagariConjunct(t, f.CharAt(f.CharCount - 1))) return;
    DeleteDevanagari(ctx, kVirama, false, surface);
}

CharNum ComposeDevanagari(FieldContext ctx, CharNum t, Picture& surface) {
    TextField& f = ctx.Field;
    // The no-join key has nothing to keep apart in an empty field, and is never a character.
    if (f.CharCount <= 0) return t == kCharDevanagariNoCompose ? kNoChar : t;
    // The no-join key holds for the next key of its own field only.
    const bool noCompose = f.NoComposeField == &surface && f.NoComposeCount == f.CharCount;
    // Used up by any key, whether or not it would have joined. Comparing the count as well makes
    // the mark lapse when the field has grown or shrunk since.
    f.NoComposeField = nullptr;
    if (!noCompose) {
        const CharNum l = f.LastChar();
        // The old glyphs are erased here and the conjunct is only returned: drawing it and adding
        // it to the field are left to the caller.
        if (std::optional<CharNum> n = DevanagariConjunct(t, l)) {
            DeleteDevanagari(ctx, l, false, surface);
            t = *n;
            f.NextComposed = true;
        }
    }
    if (t == kCharDevanagariNoCompose) {
        f.NoComposeField = &surface;
        f.NoComposeCount = f.CharCount;
        return kNoChar;
    }
    return t;
}

void DeleteThai(FieldContext ctx, Picture& surface) { DeletePlaced(ctx, surface, false); }

void DeleteLao(FieldContext ctx, Picture& surface) { DeletePlaced(ctx, surface, true); }

void DeleteDevanagari(FieldContext ctx, CharNum c, bool retype, Picture& surface) {
    TextField& f = ctx.Field;
    // Read before the count drops, as the mark belongs to the character being removed.
    const bool composed = f.ComposedAt(f.CharCount);
    f.CharCount = std::max(0, f.CharCount - 1);
    EraseDevanagari(ctx, c, surface);
    // A conjunct composed while typing gives back the character it was made from; one that
    // came whole (a key of its own, a pasted word) goes whole.
    const Conjunct* k = ConjunctMaking(c);
    if (retype && composed && k) {
        AppendDevanagari(ctx, k->L, surface);
        // The character that comes back may be a conjunct too: deleting a typed 2068 gives 2066,
        // marked as composed, so the next backspace gives 2004.
        f.NextComposed = ConjunctMaking(k->L) != nullptr;
        if (!f.NotDrawn) PushChar(ctx.Field, k->L);
        f.NextComposed = false;
    }
    DrawCaret(ctx, kDraw, surface, kSideLeftToRight);
}

void RedrawLast(FieldContext ctx, Picture& surface) {
    TextField& f = ctx.Field;
    const CharNum c = f.LastChar();
    if (c == kCharBlank || c == kNoChar) return;
    // DrawPlaced moves the pen when redrawing, so the old position is kept and put back at the
    // end.
    const double penX = f.PenX;
    const CharNum prev = f.CharAt(f.CharCount - 1);
    const bool lao = IsLaoChar(c);
    const int width = LoadWidth(ctx, c);
    const Placement p = lao ? LaoPlacement(c, prev) : ThaiPlacement(c, prev);
    f.PenX -= AdvanceOf(p, width) * PixelSizeOf(ctx);
    if (c == kThaiSaraAm) ThaiSaraAmRing(ctx, kPlaceRedraw, surface);
    DrawPlaced(ctx, kPlaceRedraw, p, surface);
    f.PenX = penX;
}

void AppendDevanagariLetters(CharNum c, CharText& out) {
    // Unfolds L first, so the letters come out in written order: 2068 gives 2066 and then 2015, in
    // full 2004, 1999, 2000, 1999, 2015.
    if (const Conjunct* k = ConjunctMaking(c)) {
        AppendDevanagariLetters(k->L, out);
        out.push_back(kVirama);
        out.push_back(k->T);
        return;
    }
    if (c == kHalfKa) {
        out.push_back(kCharDevanagariFirstConsonant);
        out.push_back(kVirama);
        return;
    }
    out.push_back(c);
}

CharText DevanagariTypedForms(const CharText& text) {
    CharText letters;
    letters.reserve(text.size() * 2);
    // Conjuncts already in the text are taken apart first, so that 2066, 1999, 2015 joins up to
    // 2068 just as the single letters would.
    for (CharNum c : text) AppendDevanagariLetters(c, letters);
    CharText out;
    out.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const CharNum c = letters[i];
        // The last output may already be a conjunct that grows further. A virama at either end of
        // the text, or between letters that make no conjunct, stays as a character.
        if (c == kVirama && i + 1 < letters.size() && !out.empty()) {
            if (std::optional<CharNum> n = DevanagariConjunct(letters[i + 1], out.back())) {
                out.back() = *n;
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

namespace {

CharText TypedPlacedForms(const CharText& text, CharNum saraE, CharNum saraAe, CharNum saraAm, bool (*isTop)(CharNum)) {
    CharText out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const CharNum c = text[i];
        // Replacing the last output means a third sara e starts anew: three of them give one sara
        // ae and one sara e.
        if (c == saraE && !out.empty() && out.back() == saraE) {
            out.back() = saraAe;
        } else if (isTop(c) && i + 1 < text.size() && text[i + 1] == saraAm) {
            // Thai 697, 694 becomes 694, 697, the order in which ThaiPlacement accepts both: sara
            // am needs the consonant directly before it, and the tone mark may follow sara am.
            out.push_back(saraAm);
            out.push_back(c);
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

CharText ThaiTypedForms(const CharText& text) {
    return TypedPlacedForms(text, kCharThaiSaraE, kCharThaiSaraAe, kThaiSaraAm, IsThaiTop);
}

CharText LaoTypedForms(const CharText& text) {
    return TypedPlacedForms(text, kCharLaoSaraE, kCharLaoSaraAe, kLaoSaraAm, IsLaoTop);
}

bool IsToneMarkAfterSaraAm(CharNum c, CharNum next) {
    return (c == kThaiSaraAm && IsThaiTop(next)) || (c == kLaoSaraAm && IsLaoTop(next));
}

} // namespace wendra
