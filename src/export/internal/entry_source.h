#pragma once
// The entries an export walks through: the words of a language's index file, or the entries
// of an Esperanto entry file from record 2 with their translations.

#include "data/dictionary_files.h"
#include "script/char_num.h"

#include <cstdint>

namespace wendra {
struct DictionarySet;
}

namespace wendra::export_internal {

struct EntrySource {
    const ByteFile* Records = nullptr;
    const ByteFile* Texts = nullptr;
    SearchedFile Kind = SearchedFile::Index;
    std::int64_t First = 1;
    std::int64_t Last = 0;

    // The word of entry n.
    CharText Word(std::int64_t n) const;
};

// The source language's index entries of an open set.
EntrySource IndexEntries(const DictionarySet& set);
// The target's entries of an open set from Esperanto, and the translation of one of them.
EntrySource EsperantoEntries(const DictionarySet& set);
CharText EntryTranslation(const DictionarySet& set, std::int64_t n);

} // namespace wendra::export_internal
