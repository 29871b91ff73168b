/*
 * Gives an index file and an Esperanto entry file the same shape: a range First to Last whose
 * words are read by number. The result holds bare pointers into the set's files, so the set must
 * outlive it.
 */
#include "export/internal/entry_source.h"

#include "data/dictionary_set.h"

namespace wendra::export_internal {

namespace {
constexpr int kFirstEntryRecord = 2; // record 1 of an entry file is reserved
}

CharText EntrySource::Word(std::int64_t n) const { return StoredToNumbers(RecordText(*Records, *Texts, Kind, n)); }

EntrySource IndexEntries(const DictionarySet& set) {
    return {set.Source.ES0.get(), set.Source.ES1.get(), SearchedFile::Index, 1,
            RecordCountOf(*set.Source.ES0, kIndexRecordLength)};
}

EntrySource EsperantoEntries(const DictionarySet& set) {
    return {set.Target.VO0.get(), set.Target.VO1.get(), SearchedFile::Entries, kFirstEntryRecord,
            RecordCountOf(*set.Target.VO0, kEntryRecordLength)};
}

// `n` counts as in EsperantoEntries, from record 2.
CharText EntryTranslation(const DictionarySet& set, std::int64_t n) {
    const EntryRecord e = ReadEntryRecord(*set.Target.VO0, n);
    return StoredToNumbers(ReadStoredText(*set.Target.VO2, e.TranslationPos, e.TranslationLen));
}

} // namespace wendra::export_internal
