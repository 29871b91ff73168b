#pragma once
// Texts in Unicode and texts of character numbers: a word pasted or given on the command line
// becomes character numbers, and a text of character numbers is written out as UTF-8, both
// through the Unicode values of the master list.

#include "script/char_num.h"

#include <span>
#include <string>
#include <string_view>

namespace wendra {

struct ScriptState;

// The code points of a UTF-8 text; bytes that start no character read as U+FFFD.
std::u32string CodePointsOfUtf8(const std::string& utf8);
// Character numbers of a UTF-8 text (a pasted word, a word on the command line), each
// character by its Unicode value; characters without a number become "?".
CharText NumbersOfUtf8(ScriptState& state, const std::string& utf8);
// The same characters before they take the forms typing gives them: each letter as itself
// (an Arabic-script letter in its alone form), as a key of the keyboard map would give it.
CharText LetterNumbersOfUtf8(ScriptState& state, const std::string& utf8);
// The Unicode (UTF-8) form of a text of character numbers.
std::string Utf8Of(ScriptState& state, std::span<const CharNum> text);
// A stored text (two bytes a number, low byte first) in UTF-16, high byte first, with the same
// letters as Utf8Of: a conjunct as its consonants and viramas, Arabic-script forms as their
// letters. Numbers the master list lacks stay as they are; a last odd byte is kept.
std::string ToUnicode16(ScriptState& state, std::string_view stored);

} // namespace wendra
