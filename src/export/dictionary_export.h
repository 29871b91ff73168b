#pragma once
// The whole dictionary of a language pair for other programs: every word of the source
// language's index (from Esperanto, every Esperanto headword of the target's entries) looked
// up through the lookup service, as `wendra lookup` looks it up, and written as a StarDict or
// dictd dictionary or as CSV (see dictionary_formats.h for the files).
//
// The text of a word, one line per result:
//   hundo (noun): dog; hound (via English)
// the Esperanto headword, its part of speech in brackets when known, and the translations
// separated by "; ", each followed by its remark; "?" for a headword the target lacks. Into
// Esperanto a line holds the headword and its part of speech alone.
//
// The CSV has one record per translation, without a header line, in the columns
//   source word, translation, Esperanto headword, part of speech, remarks

#include "export/dictionary_formats.h"
#include "script/char_num.h"

#include <functional>
#include <string>
#include <vector>

namespace wendra {

class LookupService;
struct ScriptState;

struct ExportedResult {
    CharText HeadwordChars;
    std::string Headword;
    std::string PartOfSpeech;
    bool InTarget = true;
    bool HeadwordOnly = false; // into Esperanto: the headword is the translation
    std::vector<std::string> Translations;
    std::vector<std::string> Remarks; // one for each translation, "" for none
};

struct ExportedWord {
    CharText Chars;
    std::string Word;
    std::vector<ExportedResult> Results;
    std::vector<std::string> Forms; // other forms that lead to the word
};

// The other forms of a word of the source language (inflected forms from the program's
// tables), given the word and what its lookup found.
using WordFormsProvider = std::function<std::vector<std::string>(const ExportedWord& word)>;
// Called after each word with the number done and the number of index entries; true stops.
using ExportProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Every word of the open pair with its results; a word the lookup does not translate is left
// out. The alternative spellings of the source's AltSpellings table become forms of their
// standard spelling; `forms`, when given, adds the inflected forms. Into Esperanto
// (`intoEsperanto`) the translation of a result is its Esperanto headword.
std::vector<ExportedWord> CollectPairWords(LookupService& service, ScriptState& script, bool intoEsperanto = false,
                                           const WordFormsProvider& forms = {}, const ExportProgress& progress = {});

// The text of a word as the StarDict and dictd dictionaries hold it.
std::string ExportedText(const ExportedWord& word);
std::vector<DictionaryEntry> DictionaryEntriesOf(const std::vector<ExportedWord>& words);
std::string CsvOf(const std::vector<ExportedWord>& words);

} // namespace wendra
