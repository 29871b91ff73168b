#pragma once
// Conversion between character numbers and Western 8-bit letters, the form of database texts,
// seek keys and the letters written under a drawn result. The two directions are not inverse
// for every character: a digit becomes its letter but comes back as "?", and where two
// numbers share a code (Q and Ĉ, the code 221 of Ý and the Dutch IJ) a letter gives the
// smaller number.
//
// Esperanto words in the databases use a letter code for the six letters with diacritics:
// Ĉ ĉ Ĝ ĝ Ĥ ĥ Ĵ ĵ Ŝ ŝ Ŭ ŭ are written Q q # @ } { ] [ X x W w. NumberToLetter writes them so
// already; reading such a text back needs the Esperanto functions below.

#include "script/char_num.h"

#include <span>
#include <string>
#include <string_view>

namespace wendra {

// The one-character string of n's Western code; "?" for a number without one.
std::string NumberToLetter(CharNum n);
// The character number of an 8-bit letter: A-Z, a-z, the blank, ' - . < >, the code 156 and
// the codes from 192 give the (smallest) number with that Western code; everything else,
// digits and other punctuation included, gives 41 ("?").
CharNum LetterToNumber(unsigned char c);
// The stored form (two bytes per character, low byte first) of the letters of s.
std::string LettersToStored(std::string_view s);

// Every character converted with NumberToLetter / LetterToNumber.
std::string NumbersToLetters(std::span<const CharNum> text);
CharText LettersToNumbers(std::string_view letters);

// The Esperanto letter code: the code letter of an Esperanto letter with a diacritic (0 for
// any other number), and the Esperanto letter of a code letter (0 for any other byte).
char EsperantoCodeLetter(CharNum n);
CharNum EsperantoLetterOfCode(unsigned char c);
// A letter of a text in the Esperanto letter code: a code letter gives its Esperanto letter,
// any other goes through LetterToNumber. So Ŝ stored as "X" reads back as Ŝ (171), not as X.
CharNum EsperantoLetterToNumber(unsigned char c);
CharText EsperantoLettersToNumbers(std::string_view text);
// The letters of an Esperanto word in the letter code.
std::string NumbersToEsperantoLetters(std::span<const CharNum> text);

} // namespace wendra
