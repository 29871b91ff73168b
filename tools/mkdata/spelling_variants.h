#pragma once
// Spellings of words that users of the language type where the dictionary writes the
// word otherwise: German "ss" for "ß", Russian "е" for "ё", and Japanese in Hepburn and without
// macrons ("tokyo", "toukyou" for "tōkyō", "sushi" for "susi"). They become alternative
// spellings, so that the typed variant is replaced by the word the dictionary holds.

#include "mkdata/lexicon.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mkdata {

// The variants of one word of language `code` ("DU", "RU", "JA"); none for other languages or
// when the word is written the only way it is typed.
std::vector<std::string> SpellingVariants(const std::string& code, const std::string& word);

// Adds the variants of the words of `lang`, curated and derived alike, to its alternative
// spellings, leaving out a
// variant that is itself a word of the language, that a curated alternative spelling already
// has, or that two different words share. Returns how many were added.
std::size_t AddSpellingVariants(LanguageLexicon& lang);

} // namespace mkdata
