#pragma once
// Latin-letter forms of character texts, as the dictionary window uses them for table seeks.

#include "script/char_num.h"

#include <span>
#include <string>

namespace wendra::lookup_internal {

// One Western letter per character (Esperanto letters in the letter code).
std::string LettersOf(std::span<const CharNum> text);
// Character numbers of 8-bit Western letters.
CharText NumbersOfLetters(const std::string& letters);
// Character numbers of a text in the Esperanto letter code (Q for Ĉ ...).
CharText NumbersOfEsperantoCode(const std::string& letters);

} // namespace wendra::lookup_internal
