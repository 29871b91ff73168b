#pragma once
// Importer of the FreeDict Esperanto-English dictionary (dictd format: an .index of
// "headword TAB offset TAB length" with base-64 numbers, and the article texts in a .dict file,
// compressed as .dict.dz). Every article is stored several times; each distinct one is read
// once.

#include "mkdata/lexicon.h"

#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

struct FreeDictArticle {
    std::string Headword;
    std::string Tag; // "v" for "<v>", else empty
    std::vector<Translation> Translations;
    // The article explains the headword instead of translating it (an affix: "-ad-" "denotes
    // continuation ..."); its text, separated from the headword line by an empty line.
    std::string Description;
};

// A dictd base-64 number ("BKC"); nullopt for a character outside the alphabet or overflow.
std::optional<std::uint64_t> DecodeDictNumber(std::string_view text);

// One article: the headword line "headword /ipa/ <tag>", then the translation lines. A line
// "1. ..." is one sense; continuation lines (indented) join the line before. Translations are
// split at "," and ";" outside brackets; a bracketed remark goes into Opm.
FreeDictArticle ParseFreeDictArticle(std::string_view text);

// Splits a line of translations at "," and ";" outside (), [] and {}, and outside <> when
// `tags` (the English-X dictionaries write "abblocken <v, intr>").
std::vector<std::string> SplitFreeDictTranslations(std::string_view line, bool tags = false);

// Separates the bracketed remarks of one translation from its word: "keep (on)" gives the
// word "keep" and the remark "(on)".
void SplitRemark(std::string_view text, std::string& word, std::string& remark);

// The distinct articles of an index and its dict text, in index order; the database's own
// entries ("00database...") are left out. Entries pointing outside the text are skipped.
std::vector<FreeDictArticle> ReadFreeDictArticles(std::string_view index, std::string_view dict,
                                                  std::size_t* skipped = nullptr);

// Reads `base`.index and `base`.dict.dz (or .dict) and adds the articles as Esperanto-English
// translations. Returns false (and adds nothing) when the files are not there.
bool ImportFreeDict(const std::string& base, Lexicon& into, std::string* message = nullptr);

// Decompresses a gzip (dictzip) file; throws MkdataError when it is corrupt.
std::string ReadGzipFile(const std::string& path);

} // namespace mkdata
