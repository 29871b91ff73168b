#include "data/dictionary_files.h"

#include "platform/errors.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace wendra {
namespace {

using test::Chars;

std::vector<std::uint8_t> Stored(const std::string& ascii) {
    CharText text = Chars(ascii);
    std::vector<std::uint8_t> bytes(2 * text.size());
    AppendStoredText(text, bytes.data());
    return bytes;
}

int Compare(const std::string& record, const std::string& key) {
    return CompareKeyToRecord(MakeSearchKey(Chars(key)), Stored(record));
}

TEST(CompareKeyToRecord, ComparesPaddedBytesLowByteFirst) {
    struct Case {
        std::string Record, Key;
        int Expected;
    };
    const std::string sixty(60, 'a');
    const std::vector<Case> cases = {
        {"hundo", "hundo", 0},         {"hund", "hundo", 1}, // shorter text: padding 0x20 sorts before 'o' (0x4d)
        {"hundoj", "hundo", -1},       {"", "a", 1},         {"a", "", -1}, {"", "", 0},
        {sixty + "b", sixty + "c", 0},                // only the first 60 characters take part
        {sixty, sixty + "zzz", 0},     {"B", "a", 1}, // 'B' = 2 (02 00) before 'a' = 59 (3b 00)
    };
    for (const Case& c : cases) EXPECT_EQ(Compare(c.Record, c.Key), c.Expected) << c.Record << " vs " << c.Key;

    // 256 is stored 00 01 and sorts before 1 (01 00) although it is numerically larger.
    std::vector<std::uint8_t> big{0x00, 0x01};
    EXPECT_EQ(CompareKeyToRecord(MakeSearchKey(CharText{1}), big), 1);
    // A blank-like pair (0x20 0x20) equals the padding.
    std::vector<std::uint8_t> pad{0x20, 0x20};
    EXPECT_EQ(CompareKeyToRecord(MakeSearchKey(CharText{}), pad), 0);
}

TEST(DictionaryRecords, EncodeAndDecodeTheTenByteLayouts) {
    std::uint8_t bytes[10];
    EncodeEntryRecord({0x01020304, -2, 7, 255}, bytes);
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(bytes[4], 0xfe);
    EXPECT_EQ(bytes[8], 7);
    EXPECT_EQ(bytes[9], 255);
    EntryRecord e = DecodeEntryRecord(bytes);
    EXPECT_EQ(e.HeadwordPos, 0x01020304);
    EXPECT_EQ(e.TranslationPos, -2);
    EXPECT_EQ(e.TranslationLen, 255);

    EncodeIndexRecord({9, 3, 0x00010000, 200}, bytes);
    EXPECT_EQ(bytes[4], 3);
    EXPECT_EQ(bytes[7], 0x01);
    IndexRecord w = DecodeIndexRecord(bytes);
    EXPECT_EQ(w.WordPos, 9);
    EXPECT_EQ(w.WordLen, 3);
    EXPECT_EQ(w.FirstPointer, 0x10000);
    EXPECT_EQ(w.PointerCount, 200);
}

// Writes a sorted entry set of `count` headwords ("b0".."b<n>" style, all distinct) and an index
// of the same words, then checks that every stored word is found at its record and that keys
// before, between and after them are not.
// Capitalised words (A-Z are 1-26) sort before the blank padding of an empty text, lower-case
// ones after it, so both kinds are tried.
class BinarySearchSizes : public ::testing::TestWithParam<std::tuple<int, bool>> {
protected:
    std::string Word(int i) const {
        // Two letters give a sortable name: i = 0 -> "bb", 1 -> "bd" ... (gaps left for misses).
        char first = static_cast<char>((std::get<1>(GetParam()) ? 'B' : 'b') + 2 * (i / 12));
        return std::string(1, first) + static_cast<char>('b' + 2 * (i % 12));
    }
    std::string Between(int i) const { return Word(i) + "a"; } // after Word(i), before Word(i + 1)
};

TEST_P(BinarySearchSizes, FindsEveryRecordIncludingTheLastAndMissesTheGaps) {
    const int count = std::get<0>(GetParam());
    test::TempDir dir;
    std::vector<test::FixtureEntry> entries;
    for (int i = count - 1; i >= 0; --i) entries.push_back({Word(i), "t", {Word(i)}});
    test::WriteFixtureSet(dir.Path(), "SET", entries);
    auto vo0 = ByteFile::Open(dir.File("SET.VO0"));
    auto vo1 = ByteFile::Open(dir.File("SET.VO1"));
    auto es0 = ByteFile::Open(dir.File("SET.ES0"));
    auto es1 = ByteFile::Open(dir.File("SET.ES1"));
    ASSERT_EQ(RecordCountOf(*vo0, kEntryRecordLength), count + 1);
    ASSERT_EQ(RecordCountOf(*es0, kIndexRecordLength), count);

    for (int i = 0; i < count; ++i) {
        SearchKey key = MakeSearchKey(Chars(Word(i)));
        EXPECT_EQ(BinarySearch(*vo0, *vo1, SearchedFile::Entries, key), i + 2) << "entry " << Word(i);
        EXPECT_EQ(BinarySearch(*es0, *es1, SearchedFile::Index, key), i + 1) << "word " << Word(i);
        SearchKey miss = MakeSearchKey(Chars(Between(i)));
        EXPECT_EQ(BinarySearch(*vo0, *vo1, SearchedFile::Entries, miss), 0) << Between(i);
        EXPECT_EQ(BinarySearch(*es0, *es1, SearchedFile::Index, miss), 0) << Between(i);
    }
    SearchKey before = MakeSearchKey(Chars(std::get<1>(GetParam()) ? "A" : "a"));
    EXPECT_EQ(BinarySearch(*vo0, *vo1, SearchedFile::Entries, before), 0);
    EXPECT_EQ(BinarySearch(*es0, *es1, SearchedFile::Index, before), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BinarySearchSizes,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 31, 64, 100),
                                            ::testing::Bool()));

// A set searched often reads its fences, and from then on a search reads only the stretch
// they give: every word, every gap, the ends and the lower bounds come out as without fences.
TEST(SearchFences, FencedSearchesFindWhatThePlainSearchFinds) {
    for (int count : {129, 130, 500, 1025}) {
        SCOPED_TRACE(count);
        test::TempDir dir;
        // Three letters, the gaps between them left free for misses: "bbb", "bbd", ...
        auto word = [](int i) {
            return std::string{static_cast<char>('b' + 2 * (i / 144)), static_cast<char>('b' + 2 * (i / 12 % 12)),
                               static_cast<char>('b' + 2 * (i % 12))};
        };
        std::vector<test::FixtureEntry> entries;
        for (int i = 0; i < count; ++i) entries.push_back({word(i), "t", {word(i)}});
        test::WriteFixtureSet(dir.Path(), "SET", entries);
        auto vo0 = ByteFile::Open(dir.File("SET.VO0"));
        auto vo1 = ByteFile::Open(dir.File("SET.VO1"));
        auto es0 = ByteFile::Open(dir.File("SET.ES0"));
        auto es1 = ByteFile::Open(dir.File("SET.ES1"));
        SearchFences entryFences, indexFences;
        std::vector<std::string> keys = {"a", "B", "zzzz", word(count - 1) + "a"};
        for (int i = 0; i < count; ++i) {
            keys.push_back(word(i));
            keys.push_back(word(i) + "a");
        }
        for (int round = 0; round < 2; ++round) { // the first round builds the fences on its way
            for (const std::string& k : keys) {
                const SearchKey key = MakeSearchKey(Chars(k));
                EXPECT_EQ(BinarySearch(*vo0, *vo1, SearchedFile::Entries, key, &entryFences),
                          BinarySearch(*vo0, *vo1, SearchedFile::Entries, key))
                    << k;
                EXPECT_EQ(BinarySearch(*es0, *es1, SearchedFile::Index, key, &indexFences),
                          BinarySearch(*es0, *es1, SearchedFile::Index, key))
                    << k;
                EXPECT_EQ(LowerBound(*vo0, *vo1, SearchedFile::Entries, key, &entryFences),
                          LowerBound(*vo0, *vo1, SearchedFile::Entries, key))
                    << k;
            }
        }
        EXPECT_TRUE(entryFences.Built());
        EXPECT_TRUE(indexFences.Built());
    }
}

TEST(BinarySearch, FindsLastRecordWhenHalvingStalls) {
    // Ten index words: a key after the ninth moves the probe 5, 7, 8, 9, where halving stalls;
    // the tenth record is then probed once.
    test::TempDir dir;
    std::vector<test::FixtureEntry> entries;
    for (char c = 'a'; c <= 'j'; ++c) entries.push_back({std::string("e") + c, "t", {std::string(2, c)}});
    test::WriteFixtureSet(dir.Path(), "T", entries);
    auto es0 = ByteFile::Open(dir.File("T.ES0"));
    auto es1 = ByteFile::Open(dir.File("T.ES1"));
    EXPECT_EQ(BinarySearch(*es0, *es1, SearchedFile::Index, MakeSearchKey(Chars("jj"))), 10);
    EXPECT_EQ(BinarySearch(*es0, *es1, SearchedFile::Index, MakeSearchKey(Chars("jjj"))), 0);
    EXPECT_EQ(BinarySearch(*es0, *es1, SearchedFile::Index, MakeSearchKey(Chars("ii"))), 9);
    EXPECT_EQ(BinarySearch(*es0, *es1, SearchedFile::Index, MakeSearchKey(Chars("aa"))), 1);
}

TEST(BinarySearch, EmptyOrReservedOnlyEntryFileFindsNothing) {
    test::TempDir dir;
    std::vector<std::uint8_t> reserved(kEntryRecordLength, 0);
    auto texts = ByteFile::FromBytes(Stored("hundo"));
    auto empty = ByteFile::FromBytes({});
    auto onlyReserved = ByteFile::FromBytes(reserved);
    SearchKey key = MakeSearchKey(std::vector<std::uint8_t>{});
    EXPECT_EQ(BinarySearch(*empty, *texts, SearchedFile::Entries, key), 0);
    EXPECT_EQ(BinarySearch(*onlyReserved, *texts, SearchedFile::Entries, key), 0);
    EXPECT_EQ(BinarySearch(*empty, *texts, SearchedFile::Index, key), 0);
}

TEST(BinarySearch, FindsAWordLongerThanSixtyCharactersByItsFirstSixty) {
    test::TempDir dir;
    const std::string stored = std::string(59, 'k') + "ab";
    test::WriteFixtureSet(dir.Path(), "L", {{"alfa", "x", {"beta"}}, {stored, "y", {stored}}, {"zeta", "z", {"zeta"}}});
    auto vo0 = ByteFile::Open(dir.File("L.VO0"));
    auto vo1 = ByteFile::Open(dir.File("L.VO1"));
    SearchKey typed = MakeSearchKey(Chars(std::string(59, 'k') + "axyz"));
    EXPECT_EQ(BinarySearch(*vo0, *vo1, SearchedFile::Entries, typed), 3);
}

TEST(BinarySearch, RecordPointingOutsideItsTextFileIsAnErrorNamingTheFile) {
    std::vector<std::uint8_t> records(2 * kIndexRecordLength, 0);
    EncodeIndexRecord({1, 1, 1, 1}, records.data());
    EncodeIndexRecord({1000, 5, 1, 1}, records.data() + kIndexRecordLength);
    auto es0 = ByteFile::FromBytes(records, "X.ES0");
    auto es1 = ByteFile::FromBytes(Stored("a"), "X.ES1");
    try {
        BinarySearch(*es0, *es1, SearchedFile::Index, MakeSearchKey(Chars("b")));
        FAIL() << "no error";
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), kErrInputPastEnd);
        EXPECT_EQ(e.File(), "X.ES1");
    }
    // A text that ends one byte past the file.
    EXPECT_THROW(ReadStoredText(*es1, 2, 1), WendraError);
    EXPECT_EQ(ReadStoredText(*es1, 1, 1).size(), 2u);
    EXPECT_TRUE(ReadStoredText(*es1, -5, 0).empty()); // nothing to read is never outside
    EXPECT_THROW(ReadEntryRecord(*es0, 3), WendraError);
    EXPECT_THROW(ReadEntryRecord(*es0, 0), WendraError);
}

TEST(DictionaryRecords, TruncatedRecordFileCountsOnlyWholeRecords) {
    auto file = ByteFile::FromBytes(std::vector<std::uint8_t>(25, 0));
    EXPECT_EQ(RecordCountOf(*file, kEntryRecordLength), 2);
    EXPECT_THROW(ReadEntryRecord(*file, 3), WendraError);
}

} // namespace
} // namespace wendra
