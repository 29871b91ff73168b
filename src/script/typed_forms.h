#pragma once
// The forms a word of a language has when it is typed: Hebrew final letters, Arabic-script
// joined forms and ligatures, Devanagari conjuncts, the Thai and Lao order of sara am and the
// tone marks. The dictionary builder stores words in these forms and a word that is pasted or
// given on the command line is brought into them, through the same rules typing uses, so that
// a word is found however it came in.

#include "script/char_num.h"

#include <string>

namespace wendra {

// The forms for a language: Hebrew for "HE" and "YI", Arabic script for "PE", Devanagari for
// "SA", Thai for "TH", Lao for "LO"; any other language's text is unchanged.
CharText TypedForms(const std::string& language, CharText text);

// The languages whose typing follows the Hebrew and the Arabic-script letter-form rules.
bool TypesHebrewForms(const std::string& language);
bool TypesArabicForms(const std::string& language);

} // namespace wendra
