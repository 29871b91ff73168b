#pragma once
// The dictionary file set of a language pair: the files of both sides opened for the lookup
// mode, the run-wide lookup flags, and the two checks on the sorted entries that spare the
// homonym searches. The reads of a lookup are in dictionary_lookups.h, the file formats and the
// binary search in dictionary_files.h.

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
    // The fences of the entries (.VO0/.VO1) and of the index (.ES0/.ES1) for their searches: a
    // cache, kept as the files are.
    mutable SearchFences EntryFences, IndexFences;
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

// The open dictionary file set of a language pair (the lookup service, the practice window,
// the export).
struct DictionarySet {
    LanguageFiles Source;
    LanguageFiles Target;
    int TargetTranscriptionKind = 0;
    // The practice error file (practice sessions only) and whether its first record holds 0.
    std::unique_ptr<RecordFile> ErrorFile;
    bool ErrorFileEmpty = true;
    LookupTables Tables;
    AmbiguousWords Ambiguities;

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

// False when no entry of the target's files can begin with `word` followed by more: the entry
// after `record` (an entry of `word`) does not begin with it. The entries are sorted, so an
// entry such as a numbered homonym of the word could only lie there. True when it may.
bool EntriesMayContinue(const DictionarySet& set, std::int64_t record, std::span<const CharNum> word);
// False when the target's files have no numbered homonym of `word` (word1 .. word9): in the
// sorted entries the first one from word1 on sorts after word9. One search instead of nine.
bool HomonymsMayExist(const DictionarySet& set, std::span<const CharNum> word);
} // namespace wendra
