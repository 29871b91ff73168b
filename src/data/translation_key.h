#pragma once
// The letters under which a language database keeps a translation (its XEntry), written by
// mkdata and sought by the lookups, the export and the command line with the same function, so
// that a translation's remark and entry are found in every script.

#include "script/char_num.h"
#include "script/display_codes.h"

#include <span>
#include <string>

namespace wendra {

// The 8-bit encoding of a language's database texts (its traits' DatabaseText: Cyrillic for
// Russian, Baltic for Japanese's long vowels, Central European, Turkish; else Western).
DisplayEncoding DatabaseEncoding(const std::string& code);

// The key letter of one character: its code in the encoding; in the Western encoding the letter
// of the program's letter table, which also names the letters of the other scripts (so a Greek
// or an Irish word is not a row of "?").
char TranslationKeyLetter(DisplayEncoding encoding, CharNum n);
// The key of a translation of the language `code`: a key letter a character, and "#" with the
// five digits of its number for a character the encoding has no letter for.
std::string TranslationKey(const std::string& code, std::span<const CharNum> text);

} // namespace wendra
