/*
 * Writes small dictionary sets with DictionaryWriter into a temporary directory and reads the
 * files back record by record. A test adds entries first, attaches index words through the ids
 * that AddEntry returned, and then calls Write, which sorts the records and returns counts of what
 * it wrote, cut or dropped. OpenedSet walks the result from index word to pointers, entry record
 * and text. Record numbers start at 1, and record 1 of VO0 is reserved.
 */
#include "data/dictionary_writer.h"

#include "data/dictionary_files.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wendra {
namespace {

using test::Ascii;
using test::Chars;

// Keeps the six files of one set open together, so it can be built only after Write. VO0 records
// hold positions and lengths into VO1 and VO2, while ES0 records describe a run of pointers in
// ES2.
struct OpenedSet {
    std::unique_ptr<ByteFile> VO0, VO1, VO2, ES0, ES1, ES2;
    explicit OpenedSet(const std::string& stem)
        : VO0(ByteFile::Open(stem + ".VO0")), VO1(ByteFile::Open(stem + ".VO1")), VO2(ByteFile::Open(stem + ".VO2")),
          ES0(ByteFile::Open(stem + ".ES0")), ES1(ByteFile::Open(stem + ".ES1")), ES2(ByteFile::Open(stem + ".ES2")) {}

    std::string Headword(std::int64_t record) const {
        EntryRecord e = ReadEntryRecord(*VO0, record);
        return Ascii(StoredToNumbers(ReadStoredText(*VO1, e.HeadwordPos, e.HeadwordLen)));
    }
    std::string Translation(std::int64_t record) const {
        EntryRecord e = ReadEntryRecord(*VO0, record);
        return Ascii(StoredToNumbers(ReadStoredText(*VO2, e.TranslationPos, e.TranslationLen)));
    }
    // The headwords a national word leads to, in pointer order.
    std::vector<std::string> HeadwordsOf(const std::string& word) const {
        // The search yields a record number counted from 1, so 0 is free to mean that the word is
        // absent and must not reach ReadIndexRecord.
        std::int64_t p = BinarySearch(*ES0, *ES1, SearchedFile::Index, MakeSearchKey(Chars(word)));
        std::vector<std::string> out;
        if (p == 0) return out;
        IndexRecord w = ReadIndexRecord(*ES0, p);
        // Pointers do not count the reserved record, hence the + 1: pointer 1 leads to VO0 record
        // 2, the first sorted entry.
        for (int k = 0; k < w.PointerCount; ++k)
            out.push_back(Headword(ReadPointerRecord(*ES2, w.FirstPointer + k) + 1));
        return out;
    }
};

TEST(DictionaryWriter, RoundTripSortsEntriesAndIndexAndKeepsPointerOrder) {
    test::TempDir dir;
    DictionaryWriter w;
    // These entries are not in sorted order, so their ids differ from their final record numbers:
    // hundo is added first but ends up in record 4.
    auto hundo = w.AddEntry(Chars("hundo"), Chars("dog;hound"));
    auto banko = w.AddEntry(Chars("banko"), Chars("bank"));
    auto banko1 = w.AddEntry(Chars("banko1"), Chars("bench"));
    auto kato = w.AddEntry(Chars("kato"), Chars("cat"));
    w.AddIndexWord(Chars("dog"), hundo);
    w.AddIndexWord(Chars("hound"), hundo);
    w.AddIndexWord(Chars("bank"), banko1); // added first: comes first
    w.AddIndexWord(Chars("bank"), banko);
    w.AddIndexWord(Chars("bank"), banko1); // repeated: counted once
    w.AddIndexWord(Chars("cat"), kato);
    DictionaryWriteStats stats = w.Write(dir.Path(), "English");
    EXPECT_EQ(stats.Entries, 4u);
    EXPECT_EQ(stats.IndexWords, 4u);
    // dog, hound and cat have one pointer each and bank has two, because the repeat is not
    // counted: 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(stats.Pointers, 5u);
    EXPECT_EQ(stats.DuplicateHeadwords, 0u);

    OpenedSet set(dir.Path() + "English");
    // Four entries plus the reserved record. The assertion ends the test on a wrong count, before
    // the reads below rely on these record numbers.
    ASSERT_EQ(RecordCountOf(*set.VO0, kEntryRecordLength), 5);
    EXPECT_EQ(set.Headword(2), "banko");
    EXPECT_EQ(set.Headword(3), "banko1");
    EXPECT_EQ(set.Headword(4), "hundo");
    EXPECT_EQ(set.Headword(5), "kato");
    EXPECT_EQ(set.Translation(4), "dog;hound");
    EXPECT_EQ(set.Headword(1), ""); // the reserved record reads as an empty text

    EXPECT_EQ(set.HeadwordsOf("bank"), (std::vector<std::string>{"banko1", "banko"}));
    EXPECT_EQ(set.HeadwordsOf("hound"), (std::vector<std::string>{"hundo"}));
    EXPECT_EQ(set.HeadwordsOf("cat"), (std::vector<std::string>{"kato"}));
    // bench occurs only as a translation. Words become searchable through AddIndexWord alone, not
    // through the translation text.
    EXPECT_TRUE(set.HeadwordsOf("bench").empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("English.TR0")));
}

TEST(DictionaryWriter, TranscriptionRecordsFollowTheEntryRecords) {
    test::TempDir dir;
    test::WriteFixtureSet(dir.Path(), "Thai",
                          {{"kato", "T1", {"T1"}, "meew"}, {"hundo", "T2", {"T2"}, "maa"}, {"birdo", "T3", {}, ""}},
                          true);
    auto tr0 = ByteFile::Open(dir.File("Thai.TR0"));
    auto tr1 = ByteFile::Open(dir.File("Thai.TR1"));
    // Three entries plus one reserved record, so transcription n belongs to entry record n. An
    // entry without a transcription still takes up a record, which keeps the two files in step.
    ASSERT_EQ(RecordCountOf(*tr0, kTranscriptionRecordLength), 4);
    auto text = [&](int n) {
        TranscriptionRecord r = ReadTranscriptionRecord(*tr0, n);
        return Ascii(StoredToNumbers(ReadStoredText(*tr1, r.TextPos, r.TextLen)));
    };
    EXPECT_EQ(text(2), "");     // birdo
    EXPECT_EQ(text(3), "maa");  // hundo
    EXPECT_EQ(text(4), "meew"); // kato
}

TEST(DictionaryWriter, CutsOverlongTextsAndDropsPointersBeyondTheFormatLimits) {
    test::TempDir dir;
    DictionaryWriter w;
    auto first = w.AddEntry(Chars(std::string(300, 'a')), Chars("x"));
    // Gives one index word 260 different entries. The format holds 255 pointers for a word, so 260
    // - 255 = 5 are dropped.
    for (int i = 0; i < 260; ++i) {
        auto id = i == 0 ? first : w.AddEntry(Chars("b" + std::to_string(i)), Chars("y"));
        w.AddIndexWord(Chars("common"), id);
    }
    // A duplicate headword is counted in the statistics but does not make Write fail.
    w.AddEntry(Chars("b1"), Chars("again")); // same headword as an earlier entry
    DictionaryWriteStats stats = w.Write(dir.Path(), "L");
    EXPECT_EQ(stats.CutTexts, 1u);
    EXPECT_EQ(stats.DroppedPointers, 5u);
    EXPECT_EQ(stats.DuplicateHeadwords, 1u);
    OpenedSet set(dir.Path() + "L");
    // The text of 300 letters a sorts before every b headword, so it is in record 2, cut to 255.
    EXPECT_EQ(ReadEntryRecord(*set.VO0, 2).HeadwordLen, 255);
    EXPECT_EQ(ReadIndexRecord(*set.ES0, 1).PointerCount, 255);
    EXPECT_EQ(set.HeadwordsOf("common").size(), 255u);
}

TEST(DictionaryWriter, EmptySetWritesOnlyTheReservedRecord) {
    test::TempDir dir;
    DictionaryWriter().Write(dir.Path(), "TOPONYMS");
    // Only VO0 has a reserved record here; the index and text files of an empty set have no bytes
    // at all.
    EXPECT_EQ(std::filesystem::file_size(dir.File("TOPONYMS.VO0")), kEntryRecordLength);
    EXPECT_EQ(std::filesystem::file_size(dir.File("TOPONYMS.ES0")), 0u);
    EXPECT_EQ(std::filesystem::file_size(dir.File("TOPONYMS.VO1")), 0u);
}

TEST(DictionaryWriter, UnknownEntryIdIsRefused) {
    DictionaryWriter w;
    EXPECT_THROW(w.AddIndexWord(Chars("x"), 0), std::out_of_range);
}

} // namespace
} // namespace wendra
