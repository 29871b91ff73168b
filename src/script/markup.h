#pragma once
// The markup of definitions, notes and course texts: 8-bit text in which the characters of
// every script are spelled with ASCII letters, accent prefixes and "#" with a five-digit
// character number. Reading a whole markup text (escapes, prefixes, the literal "|") is the
// MarkupReader's; this is the conversion of one markup character and its inverse for Western
// text.

#include "script/char_num.h"

#include <string>
#include <string_view>

namespace wendra {

// Accent kinds, as the markup prefixes and the accent tables number them.
enum AccentKind : int {
    kAccentNone = 0,
    kAccentAcute = 1,      // "%"
    kAccentGrave = 2,      // "{"
    kAccentCircumflex = 3, // "^"
    kAccentDiaeresis = 4,  // "}"
    kAccentMacron = 5,     // "_"
    kAccentBreve = 6,      // "*"
    kAccentCedilla = 7,    // "$"
    kAccentCaron = 8,      // "<"
    kAccentDotAbove = 9,   // "`"
    kAccentPhonetic = 10,  // ">"
    kAccentTilde = 11,     // "~"
};

// The accent kind whose prefix is c, or 0.
int AccentKindOfPrefix(char c);
// True for the scripts in which an accent prefix applies to the next letter.
bool TakesAccents(int script);
// The script an escape letter switches to (C, P, L, G, T, H, A, I); any other letter leaves
// `current`.
int ScriptOfEscape(char upper, int current);

// One markup character in `script` with the pending accent `kind`. A carriage return (or the
// pilcrow 182) gives the line break, a line feed -1 and a blank the blank, all three leaving
// `kind` as it was; anything else is looked up in the script's table for the kind (-1 when
// there is no entry) and resets `kind` to 0. `quote` is the text's quote flag: in Latin a
// double quote opens (1313) and closes (1312) in turn.
CharNum MarkupToNumber(unsigned char c, int script, int& kind, bool& quote);

// Western 8-bit text as markup: accented letters become their prefix and base letter, the
// letters without a prefix "#" and their five-digit number; everything else is copied.
std::string TextToMarkup(std::string_view text);

// The characters a whole markup text gives when read from `script` on, as RenderMarkup reads
// it (escapes, accent prefixes, "|", numbered characters); markup characters that give none
// are left out.
CharText MarkupToNumbers(std::string_view markup, int script);

} // namespace wendra
