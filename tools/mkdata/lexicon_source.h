#pragma once
// Reader of the curated word lists (installation/lexicon/*.lex). The format is described in
// installation/lexicon/README.md. Every mistake throws MkdataError with "file:line: message".

#include "mkdata/lexicon.h"

#include <string>

namespace mkdata {

// Parses one source text; `fileName` names it in messages and in the SourcePlace of its data.
void ParseLexiconSource(const std::string& text, const std::string& fileName, Lexicon& into);

// The subfolder of the lexicon folder that holds the core vocabulary, one file per language.
inline constexpr const char* kCoreVocabularyDir = "core";

// Reads every *.lex file of `dir` in name order, then those of its subfolder core/ (named
// "core/german.lex" in messages). A missing folder adds nothing.
void ReadLexiconFolder(const std::string& dir, Lexicon& into);

// True for a valid Esperanto headword: Esperanto letters, blanks, hyphens and apostrophes,
// optionally ending in a homonym digit 1 to 9. `why` receives the reason when it is not.
bool IsEsperantoHeadword(const std::string& word, std::string* why = nullptr);

// The looser rule for headwords of the packaged dictionaries, which also list proper names
// as they are written in their own languages ("Velázquez", "Watson"): Latin letters of any
// kind, blanks, hyphens, apostrophes and full stops, at least one letter, no digits.
bool IsImportedHeadword(const std::string& word);

} // namespace mkdata
