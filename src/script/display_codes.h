#pragma once
// The 8-bit display codes of the language fonts and databases, and the stored form of
// character numbers (two bytes each, low byte first).

#include "script/char_num.h"

#include <span>
#include <string>
#include <string_view>

namespace wendra {

enum class DisplayEncoding {
    Western,         // Latin-script text; the Esperanto letters on ASCII positions (Ĉ "Q", ŭ "w" ...)
    Cyrillic,        // a Latin transliteration code set (the Russian database)
    Baltic,          // the Baltic font
    CentralEuropean, // the Polish and Czech databases
    Turkish,         // the Turkish database
};

// The code of n in the encoding; "?" (63) when the encoding has none.
char DisplayChar(DisplayEncoding encoding, CharNum n);
// The display text of the numbers, one code each: the Cyrillic encoding when `currentScript`
// is Cyrillic, else the Western one.
std::string NumbersToText(std::span<const CharNum> numbers, int currentScript);
// A stored text in the Western encoding (a last odd byte is ignored).
std::string StoredToText(std::string_view stored);

// The two bytes of n, low byte first; empty for n <= 0.
std::string PackChar(CharNum n);
// The number in the first two bytes of `bytes` (0 for an empty input; one byte is the low byte).
CharNum UnpackChar(std::string_view bytes);
// All numbers of a stored text.
CharText UnpackText(std::string_view stored);
// The stored form of a text (numbers <= 0 take no room).
std::string PackText(std::span<const CharNum> text);

} // namespace wendra
