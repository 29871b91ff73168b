#pragma once
// Sort keys of the language databases. The engine orders text in one general order that is
// wrong for many alphabets (Danish puts Æ Ø Å after Z, Spanish Ñ after N, Albanian treats DH,
// GJ, LL ... as letters of their own); the key of a headword is a string whose ordinary order
// in the engine is the language's alphabetical order. Texts are 8-bit strings in the
// language's own character set; case conversion follows the Western 8-bit set.

#include "data/languages.h"

#include <string>
#include <string_view>

namespace wendra {

// The character that marks a letter sorting after all continuations of its base letter.
inline constexpr char kKeyMarker = '\xDE';

// Upper and lower case in the Western 8-bit set: A-Z and À-Þ (except ×) against a-z and à-þ
// (except ÷); every other byte is its own case.
unsigned char UpperLatin1(unsigned char c);
unsigned char LowerLatin1(unsigned char c);
std::string UpperLatin1(std::string_view text);

// Every occurrence of `find` replaced by `repl`. After each replacement the search starts
// again from the beginning of the new text, so a replacement may complete a new occurrence
// with the characters before it. An empty `find` leaves the text unchanged; a replacement
// that itself contains `find` is replaced in one left-to-right pass instead of forever.
std::string ReplaceAll(std::string text, std::string_view find, std::string_view repl);

// The headword without blanks, apostrophes, hyphens and full stops, plus one "#" when any
// were removed. `keepApostrophes` keeps the apostrophes (the Russian and Yucatec keys).
std::string StripForKey(std::string_view word, bool keepApostrophes = false);

// The key of a headword under a sort rule, and under the rule of a language code. A word
// starting with a capital gets a trailing "!", which places it right after the same word in
// lower case.
std::string SortKey(SortRule rule, std::string_view word);
std::string SortKey(const std::string& code, std::string_view word);

// The key of an Esperanto headword in the letter code (the CWoord of the Esperanto table,
// which the browser seeks with the same key): separators stripped as by StripForKey, each
// letter of either case replaced by its rank in the Esperanto alphabet (a 63 .. v 89, the
// letters with diacritics after their base letter; h and z keep their own codes), "!" after a
// capital first letter.
std::string EsperantoBrowseKey(std::string_view letters);

// The key a browser seeks for a typed text of language `code`: the Esperanto browse key for
// "ES", else the language's SortKey, the key its sort index holds.
std::string BrowseKey(const std::string& code, std::string_view text);

} // namespace wendra
