#pragma once
// Pasting into the dictionary window's input field: the clipboard's Unicode text becomes
// character numbers of the source language, with the Esperanto h-system and the Dutch IJ.

#include "script/char_num.h"

#include <string>

namespace wendra {

struct ScriptState;

struct PastedText {
    CharText Chars;  // the characters to type, in the forms typing gives them
    int Dropped = 0; // characters of the text that have no character number
};

// The characters a paste types for a source language: the first 60 characters of the text
// (line breaks and tabs read as blanks, blanks at either end dropped); for Esperanto text with
// no letter with a circumflex or breve, Ch ch Gh gh Hh hh Jh jh Sh sh stand for Ĉ ĉ Ĝ ĝ Ĥ ĥ Ĵ
// ĵ Ŝ ŝ; for Dutch, IJ and ij are the IJ letters. A character without a number is left out.
PastedText PasteCharacters(ScriptState& state, const std::string& sourceCode, const std::string& utf8);

} // namespace wendra
