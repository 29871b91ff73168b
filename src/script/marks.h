#pragma once
// Combining marks and conjuncts. In Thai, Lao and Devanagari vowel signs and tone marks sit
// above, below or beside the letter they belong to, and Devanagari consonants fuse into
// conjuncts. The glyph font has a glyph for every sign; here the signs are placed relative to
// the pen so that they land on the letter before them, Thai signs that cannot follow the
// previous character are refused, Devanagari key sequences become conjuncts, conjuncts are drawn
// from their parts, and a backspace undoes each of these.
//
// Offsets are pixels: x is taken from PenX, y added to PenY (negative is higher).

#include "script/char_num.h"
#include "script/glyph_pen.h"

#include <optional>

namespace wendra {

class Picture;

// Draws (1), erases (0) or redraws without the validity check (-1).
enum PlaceMode : int { kPlaceErase = 0, kPlaceDraw = 1, kPlaceRedraw = -1 };

// Thai and Lao character classes.
bool IsThaiConsonant(CharNum c);
bool IsLaoConsonant(CharNum c);
// True for a sign drawn over or under the letter before it (the pen does not pass over it).
bool IsNonSpacingSign(CharNum c);
// True for the characters whose backspace and drawing go through the rules here.
bool IsThaiChar(CharNum c);
bool IsLaoChar(CharNum c);
bool IsDevanagariChar(CharNum c);

// Draws or erases a Thai or Lao character at its place from the pen; `prev` is the character
// before it (kNoChar when there is none). When drawing, an invalid sign beeps, sets NotDrawn and
// draws nothing; the pen moves by the character's advance.
void PlaceThai(FieldContext ctx, PlaceMode mode, CharNum c, CharNum prev, Picture& surface);
void PlaceLao(FieldContext ctx, PlaceMode mode, CharNum c, CharNum prev, Picture& surface);
// Draws or erases one Devanagari glyph at its place; the pen moves by its advance when drawing.
void PlaceDevanagari(FieldContext ctx, PlaceMode mode, CharNum glyph, Picture& surface);

// AppendChar for the Thai, Lao and Devanagari scripts.
void AppendThai(FieldContext ctx, CharNum c, Picture& surface);
void AppendLao(FieldContext ctx, CharNum c, Picture& surface);
// Draws a Devanagari character; conjuncts drawn from parts draw each of their glyphs.
void AppendDevanagari(FieldContext ctx, CharNum c, Picture& surface);

// The Devanagari composition of a typed character t: the conjunct that t makes with the last
// character (which is then erased and taken off), or t itself. The no-join key (1985) returns
// 0 and keeps the next key of the same field from composing.
CharNum ComposeDevanagari(FieldContext ctx, CharNum t, Picture& surface);
// The conjunct that typing t after l gives, or nothing.
std::optional<CharNum> DevanagariConjunct(CharNum t, CharNum l);
// A letter that arrives as itself (a desktop keyboard layout, an input method) writes a
// conjunct as consonant, virama, consonant. When t would join the consonant before the last
// character, a virama, that virama is taken off, so that composing t then gives the conjunct
// typing the two consonants gives.
void DropJoiningVirama(FieldContext ctx, CharNum t, Picture& surface);

// Backspace for a Thai or Lao last character: the sign's base letter is drawn again.
void DeleteThai(FieldContext ctx, Picture& surface);
void DeleteLao(FieldContext ctx, Picture& surface);
// Removes the last character c; with `retype` the character it was composed from comes back.
void DeleteDevanagari(FieldContext ctx, CharNum c, bool retype, Picture& surface);
// Draws the last character again where it stands, without moving the pen.
void RedrawLast(FieldContext ctx, Picture& surface);

// Devanagari in the letters Unicode writes it with: a conjunct as its consonants joined by
// viramas (1999), each a character number.
void AppendDevanagariLetters(CharNum c, CharText& out);
// Texts in the forms typing gives them: Devanagari consonants joined by a virama become their
// conjunct; a Thai or Lao tone mark before sara am comes after it, as it is typed, and two sara
// e are sara ae.
CharText DevanagariTypedForms(const CharText& text);
CharText ThaiTypedForms(const CharText& text);
CharText LaoTypedForms(const CharText& text);
// True when c is Thai or Lao sara am and next a tone mark (typed after it, written before it).
bool IsToneMarkAfterSaraAm(CharNum c, CharNum next);

} // namespace wendra
