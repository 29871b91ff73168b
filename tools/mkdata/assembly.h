#pragma once
// Turns the merged lexicon into the data installation: the dictionary file set of every
// language, the place-name set TOPONYMS, the Esperanto database ESPERANT.MDB and one database
// per language with its translation table, alternative spellings, version table, extra tables
// and (for the languages that have one) its sort index.

#include "mkdata/char_map.h"
#include "mkdata/lexicon.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mkdata {

// The Esperanto word class of a headword from its form: the ending, a capital initial, blanks.
struct EsperantoClass {
    int Type = 10;
    int SubType = 0;
};
EsperantoClass EsperantoClassFromForm(const std::string& headword);

// Fills Type and SubType of every Esperanto row that has none, from its form. Adds a row for
// every headword that has a translation in some language or is a place name.
void CompleteEsperanto(Lexicon& lex);

// Gives a one-word translation without a word class the class of its Esperanto headword, in
// the languages the packaged dictionaries fill (English, French, Spanish, Catalan): a noun
// translates a noun, a verb a verb. Dutch nouns and verbs get the class their form decides,
// where it does; returns how many Dutch words did. Runs after CompleteEsperanto.
std::size_t CompleteNationalTypes(Lexicon& lex);

struct LanguageTarget {
    std::string Code;
    std::string FileBase;
};

struct AssemblyOptions {
    std::string OutDir; // ends with '/'
    std::string DefaultEdition = "01-12-2026";
    // Called with a line of the build's report (counts, skipped words); may be called from
    // several threads at once.
    std::function<void(const std::string&)> Report;
    // Called with a warning (something left out that the installation should have).
    std::function<void(const std::string&)> Warn;
    int Threads = 4;
};

// Writes everything. Throws MkdataError (or WendraError from the database) on failure.
void AssembleInstallation(const Lexicon& lex, const CharMap& map, const std::vector<LanguageTarget>& languages,
                          const AssemblyOptions& options);

} // namespace mkdata
