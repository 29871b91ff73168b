#pragma once
// The fixed rules of the lookup: the letter case of a character and of a word, the base form of
// an inflected Esperanto word, and the Japanese letters of standard spellings.

#include "script/char_num.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wendra {

// The character with the other letter case, or nullopt when `c` has no counterpart.
std::optional<CharNum> OtherCase(CharNum c);
// True for a capital letter (one with a small counterpart in OtherCase).
bool IsCapitalLetter(CharNum c);
// The word with every letter small, and with its first letter capital and the others small.
CharText LowerCaseWord(std::span<const CharNum> word);
CharText CapitalisedWord(std::span<const CharNum> word);

// The base form (infinitive, or nominative singular) of an inflected Esperanto word, or
// nullopt for an ending the rule does not know. Only lower-case letters count.
std::optional<CharText> EsperantoBaseForm(const CharText& word);

// The characters of a standard spelling as an AltSpellings table stores it (the field
// StandaardSpelling) for a language typed in `script`: letters, or for a Cyrillic script
// display codes, or Japanese letters.
CharText StandardSpellingChars(const std::string& standard, const std::string& languageCode, int script);

// The character of a letter of a Japanese standard spelling.
CharNum JapaneseLetterToNumber(unsigned char c);

// The translations of a translation line, split at the separators (";" and the phonetic ";"),
// without surrounding blanks.
std::vector<CharText> SplitTranslations(const CharText& line);

} // namespace wendra
