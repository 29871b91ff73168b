#pragma once
// Writes the dictionary file set of one language (.VO0/.VO1/.VO2, .ES0/.ES1/.ES2 and, when
// asked, .TR0/.TR1), or the place-name set (file base "TOPONYMS"), in the key order the
// binary search of the lookups relies on.
//
// Input model
//   Entries: one per Esperanto headword. The headword is a text of character numbers (the
//   Esperanto letters, homonyms numbered with the digits 101..109 at the end: banko, banko1).
//   The translation is the language's translation line for that headword, as character
//   numbers, several translations separated by ";" (character 40). An optional transcription
//   (Latin or phonetic rendering of the translation) is written to .TR0/.TR1.
//   Index words: the words of the language. Each names the entries in whose translation it
//   occurs, by the EntryId AddEntry returned. The same word added again (same characters)
//   gains the new entries; an entry named twice for one word counts once. The order in which a
//   word's entries are added is the order of its results at lookup time.
//
// What the writer does
//   Entries are sorted by headword key and numbered from 1 in that order (.VO0 record 2 holds
//   entry 1; record 1 is reserved and holds an empty text, so does .TR0 record 1). Index words are
//   sorted by word key; each word's pointers are consecutive in .ES2. Ties (texts whose first
//   60 characters agree) keep the order in which they were added; a search finds only one of
//   them, so they are counted in WriteStats.
//   Limits of the format: a text holds at most 255 characters and a word at most 255 pointers;
//   longer texts are cut and further pointers dropped, both counted in WriteStats.
//   Files are written to a temporary file and renamed, each one whole or not at all.

#include "script/char_num.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wendra {

struct DictionaryWriteOptions {
    // Write .ES0/.ES1/.ES2 (every language needs them; off only for special sets).
    bool Index = true;
    // Write .TR0/.TR1 (languages with transcriptions: Lao, Thai, Persian).
    bool Transcriptions = false;
};

struct DictionaryWriteStats {
    std::size_t Entries = 0;
    std::size_t IndexWords = 0;
    std::size_t Pointers = 0;
    std::size_t CutTexts = 0;           // texts longer than 255 characters, cut
    std::size_t DroppedPointers = 0;    // pointers beyond 255 for one word
    std::size_t DuplicateHeadwords = 0; // headwords whose key equals the previous one's
    std::size_t DuplicateWords = 0;     // index words whose key equals the previous one's
};

class DictionaryWriter {
public:
    using EntryId = std::size_t;

    // Adds an entry and returns its id (0, 1, 2 ... in the order added).
    EntryId AddEntry(CharText headword, CharText translation, CharText transcription = {});
    // Adds `word` to the index, pointing at `entry`. Throws std::out_of_range for an unknown id.
    void AddIndexWord(const CharText& word, EntryId entry);

    std::size_t EntryCount() const { return entries_.size(); }
    std::size_t IndexWordCount() const { return words_.size(); }

    // Writes directory + fileBase + extension for every file of the set. `directory` ends with
    // the path separator (or is empty). Throws WendraError when a file cannot be written, and
    // std::length_error when a text file would pass 2 GB.
    DictionaryWriteStats Write(const std::string& directory, const std::string& fileBase,
                               const DictionaryWriteOptions& options = {}) const;

private:
    struct Entry {
        CharText Headword, Translation, Transcription;
    };
    struct Word {
        CharText Text;
        std::vector<EntryId> Entries;
    };
    std::vector<Entry> entries_;
    std::vector<Word> words_;
    std::map<CharText, std::size_t> wordSlots_;
};

} // namespace wendra
