#pragma once
// The forms a word of a language has when it is typed: Hebrew final letters, Arabic-script
// joined forms and ligatures, Devanagari conjuncts, the Thai and Lao order of sara am and the
// tone marks. The dictionary builder stores words in these forms and a word that is pasted or
// given on the command line is brought into them, through the same rules typing uses, so that
// a word is found however it came in.

#include "script/char_num.h"

#include <string>

namespace wendra {

// The forms of the language's traits (Hebrew, Arabic script, Devanagari, Thai, Lao); a text of
// a language without typed forms is unchanged.
CharText TypedForms(const std::string& language, CharText text);

} // namespace wendra
