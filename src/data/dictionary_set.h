#pragma once
// The dictionary file set of a language pair and the lookups on it: the national-word lookup
// with the ambiguity filter, the translation through Esperanto headwords, the Esperanto
// headword lookup, transcriptions, the place-name set and the user dictionary additions. The
// file formats and the binary search are in dictionary_files.h. Read errors (a record outside
// its file) reach the caller as WendraError 62.

#include "data/dictionary_files.h"
#include "data/esperanto_db.h"
#include "data/lookup_flags.h"
#include "platform/record_file.h"
#include "script/char_num.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wendra {

struct LanguageState;
struct Session;
class Table;

inline constexpr int kMaxResults = 60;
inline constexpr CharNum kFirstHomonymDigit = 101; // shown as 1
inline constexpr CharNum kLastHomonymDigit = 109;  // shown as 9

// The files of one language that belong to the open set (null when not open).
struct LanguageFiles {
    std::string Code;
    std::unique_ptr<ByteFile> VO0, VO1, VO2, ES0, ES1, ES2, TR0, TR1;
};

// The result arrays of one lookup. Results are numbered from 1; lengths are in bytes (two per
// character). ResultRecords[1] is the count (kNotFound when nothing was found), ResultRecords[k + 1]
// the .VO0 record number of result k where the read routine sets it.
struct ResultList {
    // The special values of ResultCount (and of the count in ResultRecords[1]).
    static constexpr int kNotFound = -1;       // nothing found; also the count of a cleared list
    static constexpr int kNoPatternMatch = -2; // the pattern search found no word

    int ResultCount = kNotFound;
    std::array<CharText, kMaxResults + 1> ResultHeadwords{};
    std::array<int, kMaxResults + 1> HeadwordLengths{};
    std::array<CharText, kMaxResults + 1> ResultTranslations{};
    std::array<int, kMaxResults + 1> TranslationLengths{};
    std::array<std::int32_t, kMaxResults + 2> ResultRecords{};

    void Clear();
    // Count as a number of stored results (kNotFound and kNoPatternMatch count as 0).
    int Stored() const { return ResultCount < 0 ? 0 : ResultCount; }
};

// The rows of the Ambig table (case flag followed by Word -> Def, nullopt for Null), read
// once per open set: the table is read-only while the set is open, and reading it once keeps a
// lookup to the file reads.
struct AmbiguousWords {
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    bool Loaded = false;
    std::unordered_map<std::string, std::optional<std::string>, KeyHash, std::equal_to<>> Defs;
    std::vector<char> Letters; // NumberToLetter of the common character numbers
};

// The open dictionary file set of a window (the dictionary window, the practice window) with
// its last results.
struct DictionarySet {
    LanguageFiles Source;
    LanguageFiles Target;
    int TargetTranscriptionKind = 0;
    // The practice error file (practice sessions only) and whether its first record holds 0.
    std::unique_ptr<RecordFile> ErrorFile;
    bool ErrorFileEmpty = true;
    LookupTables Tables;
    AmbiguousWords Ambiguities;
    ResultList Results;

    void Close();
    // The first file of the set found cut short while it was read, or null.
    const ByteFile* DamagedFile() const;
};

// Opens the set for the session's SourceCode and TargetCode (TargetCode "ES" becomes the
// source code), finding the languages' files through `languages`, and sets LookupMode,
// IntoEsperanto and TranscriptionOpen. A file that cannot be
// opened goes to the fatal open-error report naming it (which ends the program for missing
// files); other errors are raised again.
void OpenDictionarySet(Session& session, const LanguageState& languages, LookupFlags& flags, DictionarySet& set,
                       bool practice);

// Modes 2 and 3, first step: the Esperanto headwords of a word of the source language.
void LookupNationalWord(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word);
// Mode 3: the source word's headwords with their translations in the target language.
void LookupViaEsperanto(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word);
// Mode 1: the translation of an Esperanto word into result `resultNumber` (and its .VO0
// record into ResultRecords); true when found. The count is the caller's.
bool LookupEsperantoWord(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word,
                         int resultNumber = 1);
// False when no entry of the target's files can begin with `word` followed by more: the entry
// after `record` (an entry of `word`) does not begin with it. The entries are sorted, so an
// entry such as a numbered homonym of the word could only lie there. True when it may.
bool EntriesMayContinue(const DictionarySet& set, std::int64_t record, std::span<const CharNum> word);
// False when the target's files have no numbered homonym of `word` (word1 .. word9): in the
// sorted entries the first one from word1 on sorts after word9. One search instead of nine.
bool HomonymsMayExist(const DictionarySet& set, std::span<const CharNum> word);
// The place-name set of the data directory: a word's Esperanto place names with their texts (results and count).
void LookupPlaceName(const Session& session, LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word);
// The place-name text of an Esperanto word into result `resultNumber`; true when found.
bool LookupEsperantoPlaceName(const Session& session, LookupFlags& flags, DictionarySet& set,
                              std::span<const CharNum> word, int resultNumber = 1);
// The translation of result k becomes "?" followed by blanks up to 120 characters.
void MarkNotFound(DictionarySet& set, int resultNumber);

// User dictionary steps. U1: the source user dictionary's reverse matches of the typed word,
// appended after the existing results. U2: for result `resultNumber` the target user
// dictionary's translation of its headword, appended as a new result.
void AddUserDictMatches(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word);
void AddUserDictTranslation(DictionarySet& set, int resultNumber);

// True when the ambiguity filter lets a headword through: the Ambig table (when bound) does not
// hold it with the case flag of its initial, or holds it for the target Esperanto with a
// definition beginning with "*". For callers that read with BatchReading set (the export).
bool PassesAmbiguityFilter(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> headword);
// True when the transcription replaces the translation text in the target's results.
bool TranscriptionUsed(const LookupFlags& flags, const DictionarySet& set);

} // namespace wendra
