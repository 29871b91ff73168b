#pragma once
// The forms in which the data installation stores a text given as character numbers: the
// 8-bit letters of the database fields, the program's markup for descriptions, and the
// Esperanto headword with its homonym digit.

#include "mkdata/char_map.h"

#include "script/char_num.h"
#include "script/display_codes.h"

#include <string>
#include <string_view>

namespace mkdata {

// An Esperanto headword in character numbers: the Esperanto letters, and a final digit 1 to 9
// as the homonym digits 101 to 109.
wendra::CharText EsperantoNumbers(const CharMap& map, std::string_view utf8,
                                  std::vector<std::string>* missing = nullptr);

// The 8-bit letters of a text, as database fields hold them: one display code per character
// (in the Western encoding the Esperanto letters are their code letters, Ĉ "Q", ŭ "w" ...),
// "?" for a character without a code.
std::string DatabaseLetters(const wendra::CharText& text,
                            wendra::DisplayEncoding encoding = wendra::DisplayEncoding::Western);

// A text as markup that draws exactly these characters: plain letters, digits and the safe
// signs as themselves, accented Western letters with their accent prefix, every other
// character as "#" and its number in five digits.
std::string MarkupOf(const wendra::CharText& text);

} // namespace mkdata
