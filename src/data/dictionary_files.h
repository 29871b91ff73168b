#pragma once
// The binary dictionary file formats shared by the reader (lookups) and the writer (mkdata).
//
// Per language, named by its file base:
//   .VO0  entry records (10 bytes), one per Esperanto headword; record 1 reserved, 2..N sorted
//   .VO1  Esperanto headword texts         .VO2  translation texts in the language
//   .ES0  index records (10 bytes), one per word of the language, 1..N sorted by word
//   .ES1  index word texts                 .ES2  pointer records (4 bytes): entry numbers
//   .TR0  transcription records (5 bytes), record n belongs to .VO0 record n
//   .TR1  transcription texts
// Texts are character numbers, two bytes each, low byte first, addressed by a 1-based byte
// position and a length in characters (at most 255). Integers are little-endian. An entry
// number is its .VO0 record number minus 1. The extensions are named in
// platform/installation_files.h.
//
// Key order: a text's bytes padded with blanks (0x20) and cut to 120 bytes, compared as
// unsigned bytes. Only the first 60 characters of a text take part.

#include "platform/installation_files.h"
#include "platform/record_file.h"
#include "script/char_num.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace wendra {

inline constexpr std::size_t kEntryRecordLength = 10;
inline constexpr std::size_t kIndexRecordLength = 10;
inline constexpr std::size_t kPointerRecordLength = 4;
inline constexpr std::size_t kTranscriptionRecordLength = 5;
inline constexpr std::size_t kKeyLength = 120;
inline constexpr std::size_t kKeyChars = kKeyLength / 2;
inline constexpr std::size_t kMaxTextChars = 255;
inline constexpr std::size_t kMaxPointers = 255;
inline constexpr std::uint8_t kKeyPad = 0x20;

struct EntryRecord {
    std::int32_t HeadwordPos = 0;
    std::int32_t TranslationPos = 0;
    std::uint8_t HeadwordLen = 0;
    std::uint8_t TranslationLen = 0;
};

struct IndexRecord {
    std::int32_t WordPos = 0;
    std::uint8_t WordLen = 0;
    std::int32_t FirstPointer = 0;
    std::uint8_t PointerCount = 0;
};

struct TranscriptionRecord {
    std::int32_t TextPos = 0;
    std::uint8_t TextLen = 0;
};

// Record decoding and encoding; `bytes` holds exactly one record.
EntryRecord DecodeEntryRecord(const std::uint8_t* bytes);
IndexRecord DecodeIndexRecord(const std::uint8_t* bytes);
TranscriptionRecord DecodeTranscriptionRecord(const std::uint8_t* bytes);
void EncodeEntryRecord(const EntryRecord& record, std::uint8_t* bytes);
void EncodeIndexRecord(const IndexRecord& record, std::uint8_t* bytes);
void EncodeTranscriptionRecord(const TranscriptionRecord& record, std::uint8_t* bytes);

// A search key: the pairs of the first 60 characters, padded with blanks.
using SearchKey = std::array<std::uint8_t, kKeyLength>;
SearchKey MakeSearchKey(std::span<const CharNum> text);
// The key of a stored text (its bytes, two per character).
SearchKey MakeSearchKey(std::span<const std::uint8_t> storedText);

// Where the key sorts against a record's text (stored bytes) in key order: > 0 (1) when the key
// sorts after the record, < 0 (-1) when before it, 0 when they are equal.
int CompareKeyToRecord(const SearchKey& key, std::span<const std::uint8_t> recordText);

// Stored text of character numbers (two bytes each, low byte first) and back.
void AppendStoredText(std::span<const CharNum> text, std::uint8_t* out);
CharText StoredToNumbers(std::span<const std::uint8_t> stored);
// The same into `out`, reusing its storage.
void StoredToNumbers(std::span<const std::uint8_t> stored, CharText& out);

// The record length of a dictionary file by its extension (".VO0" ...); 0 for a text file.
std::size_t RecordLengthOf(std::string_view extension);
// True when a dictionary file has the shape its extension asks for: a whole number of records
// and, for an entry file, at least its reserved first record. Text files always have it.
bool HasWholeRecords(const ByteFile& file, std::string_view extension);

// Record access. Reads are bounds-checked: a record or text that lies outside its file raises
// WendraError 62 (input past end of file) naming the file, for the caller's error handling.
// Record numbers are 1-based.
std::int64_t RecordCountOf(const ByteFile& file, std::size_t recordLength);
EntryRecord ReadEntryRecord(const ByteFile& vo0, std::int64_t n);
IndexRecord ReadIndexRecord(const ByteFile& es0, std::int64_t n);
// Where record n keeps its word: an entry's headword in a .VO0 (`entries`), or an index word
// in an .ES0.
struct StoredWordPlace {
    std::int32_t Pos = 0;
    int Length = 0; // in characters
};
StoredWordPlace ReadWordPlace(const ByteFile& records, std::int64_t n, bool entries);
std::int32_t ReadPointerRecord(const ByteFile& es2, std::int64_t n);
TranscriptionRecord ReadTranscriptionRecord(const ByteFile& tr0, std::int64_t n);
// The stored text at a 1-based byte position, `length` characters long.
std::span<const std::uint8_t> ReadStoredText(const ByteFile& texts, std::int32_t pos, int length);

// Which sorted file a binary search runs on: an index (.ES0, records 1..N) or an entry file
// (.VO0, records 2..N).
enum class SearchedFile { Index, Entries };

// The text of record n of a sorted record file: the word of an index record, the headword of an
// entry record.
std::span<const std::uint8_t> RecordText(const ByteFile& records, const ByteFile& texts, SearchedFile kind,
                                         std::int64_t n);

// The keys of every kFenceStep-th record of a sorted record file, read into memory once the file
// has served kFenceAfterSearches searches: a set that serves many lookups (the dictionary window,
// a list of words, a server) then finds the stretch of records a key can lie in from memory and
// reads only that stretch, while a single lookup reads nothing more than before.
class SearchFences {
public:
    static constexpr std::int64_t kFenceStep = 32;
    static constexpr int kFenceAfterSearches = 16;

    // The records [first, last] that can hold `key` (first > last: none); the whole file until
    // the fences are read.
    std::pair<std::int64_t, std::int64_t> Range(const ByteFile& records, const ByteFile& texts, SearchedFile kind,
                                                const SearchKey& key);
    bool Built() const { return built_; }

private:
    void Build(const ByteFile& records, const ByteFile& texts, SearchedFile kind, std::int64_t first,
               std::int64_t last);

    std::vector<SearchKey> keys_;         // the key of record first + i * kFenceStep
    std::vector<std::uint64_t> prefixes_; // its first eight bytes as a number, in the same order
    const ByteFile* file_ = nullptr;
    int searches_ = 0;
    bool built_ = false;
};

// Binary search of `key` in a sorted record file and its text file. Returns the record number
// found, or 0 when the key is not there. With `fences` (kept with the open file) a search of a
// file searched often reads only the stretch the fences give.
std::int64_t BinarySearch(const ByteFile& records, const ByteFile& texts, SearchedFile kind, const SearchKey& key,
                          SearchFences* fences = nullptr);
// The first record of a sorted record file that does not sort before `key`, or 0 when every
// record does; `fences` as for BinarySearch.
std::int64_t LowerBound(const ByteFile& records, const ByteFile& texts, SearchedFile kind, const SearchKey& key,
                        SearchFences* fences = nullptr);

} // namespace wendra
