#pragma once
// The reads of one lookup on an open dictionary set, as values: the Esperanto headwords of a
// word of the source language (with the ambiguity filter), their translations in the target,
// the translation of an Esperanto headword, the place-name set and the user dictionaries' rows.
// Each function returns what it found and leaves the order of the steps, the counts and the
// messages to the lookup service. Read errors (a record outside its file) reach the caller as
// WendraError 62.

#include "data/dictionary_set.h"
#include "script/char_num.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wendra {

// One result as the files give it: the Esperanto headword, the translation line (or the
// transcription, or the source word from a user dictionary) and the .VO0 record it was read
// from (0 for a user dictionary's or a place name's row).
struct ResultRow {
    CharText Headword;
    CharText Translation;
    std::int32_t Record = 0;
};
using ResultRows = std::vector<ResultRow>;

// The translation line of a headword that the target's files lack.
CharText NotFoundMark();
// True when a translation line is the not-found mark.
bool IsNotFoundMark(std::span<const CharNum> line);

// Modes 2 and 3, first step: the Esperanto headwords of a word of the source language, at most
// kMaxResults; in mode 2 each with its translation line (the source words of the entry).
ResultRows LookupNationalWord(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word);
// Mode 3: the headwords of the source word, the source user dictionary's matches after them, and
// each headword's translation in the target (NotFoundMark where the target lacks it; a numbered
// homonym falls back to its plain headword), then the target user dictionary's translations.
ResultRows LookupViaEsperanto(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word);
// Mode 1: the translation (or transcription) of an Esperanto headword in the target's files.
std::optional<ResultRow> LookupEsperantoWord(const LookupFlags& flags, DictionarySet& set,
                                             std::span<const CharNum> word);

// The files of the place-name set, kept open by a caller that looks up many words (the lookup
// service): opened at the first lookup that needs them.
struct PlaceNameFiles {
    LanguageFiles Files;
    bool Entries = false; // .VO0 to .VO2 open
    bool Index = false;   // .ES0 to .ES2 open too
};

// The place-name set of the data directory: a word's Esperanto place names with their texts.
// An empty set is remembered in the flags, so that later lookups end at once. Without `keep`
// the files are opened for this lookup alone.
ResultRows LookupPlaceName(LookupFlags& flags, const std::string& dataDir, std::span<const CharNum> word,
                           PlaceNameFiles* keep = nullptr);
// The place-name text of an Esperanto word.
std::optional<CharText> LookupEsperantoPlaceName(LookupFlags& flags, const std::string& dataDir,
                                                 std::span<const CharNum> word, PlaceNameFiles* keep = nullptr);

// U1: the source user dictionary's rows whose translation is `word`, appended to `rows` up to
// kMaxResults: the Esperanto word as headword, and in mode 2 the word itself as translation.
void AddUserDictMatches(const LookupFlags& flags, const DictionarySet& set, std::span<const CharNum> word,
                        ResultRows& rows);
// U2: the target user dictionary's translation of an Esperanto headword.
std::optional<CharText> UserDictTranslation(const DictionarySet& set, std::span<const CharNum> headword);

// True when the ambiguity filter lets a headword through: the Ambig table (when bound) does not
// hold it with the case flag of its initial, or holds it for the target Esperanto with a
// definition beginning with "*". For callers that read with BatchReading set (the export).
bool PassesAmbiguityFilter(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> headword);
// True when the transcription replaces the translation text in the target's results.
bool TranscriptionUsed(const LookupFlags& flags, const DictionarySet& set);

} // namespace wendra
