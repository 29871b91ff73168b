#pragma once
// A small but complete dictionary installation for the lookup tests: Esperanto, Dutch,
// English, German and French with dictionary files, databases with sort indexes, alternative
// spellings, homonyms and place names.

#include "script/char_num.h"
#include "support/program_fixture.h"

#include <string>

namespace wendra::test {

// Character numbers of plain ASCII letters, digits, blanks and ";" (Esperanto letters in the
// letter code: q = ĉ, x = ŝ ...).
CharText Latin(const std::string& text);
// The reverse, for plain letters; other characters become "?".
std::string LatinText(const CharText& text);

// Writes the installation into the fixture's directory (languages, notes, glyph file,
// ESPERANT.MDB, Dutch.MDB, English.MDB, French.MDB, German.MDB and the dictionary files).
void WriteDictionaryInstallation(ProgramFixture& f);

// Adds a language of no sorted database, "Testish" (XX, Latin letters), whose translation
// table has no edition to check: hundo is "hunt; dogge", hunt with the remark "via English".
void AddUneditedLanguage(ProgramFixture& f);

// Adds Welsh (CY), a language that only the language list names: dictionary files and a sorted
// Welsh.MDB with ci, cath (remark "the animal"), coeden, llyfr and afal for hundo, kato, arbo,
// libro and pomo.
void AddWelsh(ProgramFixture& f);

// Adds a row with a remark to the translation table of a language database of the
// installation (file base `fileBase`): `word` under the Esperanto word `esperanto`.
void AddTranslationRemark(ProgramFixture& f, const std::string& fileBase, const std::string& esperanto,
                          const std::string& word, const std::string& remark);

} // namespace wendra::test
