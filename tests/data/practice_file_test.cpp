/*
 * Builds practice and error files as 4-byte records in memory and checks their counts, their
 * contents and how kinds of damage are told apart. A practice file holds the item count in record
 * 1, the language code in record 2 and the items from record 3 on; an error file has its entries
 * from record 2. The last test goes through the disk, where a failed save must leave the former
 * contents.
 */
#include "data/practice_file.h"

#include "platform/errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace wendra {
namespace {

// The bytes of a file of 4-byte records; the code record is given as two letters.
std::vector<std::uint8_t> Records(std::int32_t count, const std::string& code, std::vector<std::int32_t> items) {
    // InitPracticeFile goes first because it sets the count to 0. The wanted count is put over it
    // afterwards and need not match the items, which some cases rely on.
    PracticeRecords r = PracticeRecords::FromBytes({});
    InitPracticeFile(r, code);
    r.Set(1, count);
    for (std::size_t i = 0; i < items.size(); ++i) r.Set(static_cast<std::int64_t>(i) + 3, items[i]);
    return r.Bytes();
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PracticeFile, CheckTellsNewValidDamagedAndForeignEntries) {
    struct Case {
        const char* What;
        std::vector<std::uint8_t> Bytes;
        PracticeFileState State;
        std::int32_t Count;
    };
    // Cutting at 6 bytes splits the code record. Three items make 20 bytes, so 18 leaves half of
    // the third.
    auto cut = [](std::vector<std::uint8_t> b, std::size_t n) {
        b.resize(n);
        return b;
    };
    const std::int64_t vo0Records = 11; // entries are records 2..11
    // Damaged covers files that contradict their own layout; OtherEntries covers well-formed ones
    // that point outside records 2 to 11 of the dictionary, as 12 and 1 do.
    const Case cases[] = {
        {"empty file", {}, PracticeFileState::New, 0},
        {"header only", Records(0, "NL", {}), PracticeFileState::Valid, 0},
        {"three items", Records(3, "NL", {2, 7, 11}), PracticeFileState::Valid, 3},
        {"items past the count are ignored", Records(1, "NL", {5, 99}), PracticeFileState::Valid, 1},
        {"cut in the header", cut(Records(0, "NL", {}), 6), PracticeFileState::Damaged, 0},
        {"cut in the items", cut(Records(3, "NL", {2, 3, 4}), 18), PracticeFileState::Damaged, 0},
        {"negative count", Records(-1, "NL", {}), PracticeFileState::Damaged, 0},
        {"no counted code", {0, 0, 0, 0, 5, 0, 'N', 'L'}, PracticeFileState::Damaged, 0},
        {"record past the end of the dictionary", Records(2, "NL", {3, 12}), PracticeFileState::OtherEntries, 0},
        {"the reserved first record", Records(1, "NL", {1}), PracticeFileState::OtherEntries, 0},
        {"absurd record", Records(1, "NL", {-2147483647}), PracticeFileState::OtherEntries, 0},
    };
    for (const Case& c : cases) {
        const PracticeFileCheck check = CheckPracticeFile(PracticeRecords::FromBytes(c.Bytes), vo0Records);
        EXPECT_EQ(check.State, c.State) << c.What;
        EXPECT_EQ(check.Count, c.Count) << c.What;
        if (c.State == PracticeFileState::Valid) {
            EXPECT_EQ(check.Code, "NL") << c.What;
        }
    }
}

TEST(PracticeFile, AddListsEachEntryOnceAndDeleteKeepsTheFileLength) {
    PracticeRecords file = PracticeRecords::FromBytes({});
    InitPracticeFile(file, "EN");
    EXPECT_EQ(file.Bytes(), (std::vector<std::uint8_t>{0, 0, 0, 0, 2, 0, 'E', 'N'}));
    // The second 6 is a duplicate within one call, so three are added; in the next call all are in
    // the file already.
    EXPECT_EQ(AddPracticeItems(file, {5, 6, 7, 6}), 3);
    EXPECT_EQ(AddPracticeItems(file, {5, 6, 7}), 0);
    EXPECT_EQ(AddPracticeItems(file, {9}), 1);
    EXPECT_EQ(PracticeItemCount(file), 4);

    const std::int64_t length = file.Count();
    EXPECT_EQ(DeletePracticeItems(file, {100, 200}), 0);
    EXPECT_EQ(PracticeItemCount(file), 4);
    // The items 7 and 9 move up over the 6. Record 6 then lies beyond the count but stays in the
    // file, and the next added item overwrites it.
    EXPECT_EQ(DeletePracticeItems(file, {6}), 1);
    EXPECT_EQ(PracticeItemCount(file), 3);
    EXPECT_EQ(file.Count(), length);
    EXPECT_EQ(file.Get(3), 5);
    EXPECT_EQ(file.Get(4), 7);
    EXPECT_EQ(file.Get(5), 9);
    // A deleted entry may be added again, after the others.
    EXPECT_EQ(AddPracticeItems(file, {6}), 1);
    EXPECT_EQ(file.Get(6), 6);
}

TEST(ErrorFile, WrongAnswersAppendAfterRecordOneAndEraseEmptiesTheList) {
    PracticeRecords errors = PracticeRecords::FromBytes({});
    EXPECT_EQ(ErrorCount(errors), 0);
    AppendError(errors, 40); // E = 0 counts as 1
    AppendError(errors, 41);
    AppendError(errors, 40); // a word may occur twice
    // Record 1 holds the number of the last used record, not the number of errors: three entries
    // fill records 2 to 4.
    EXPECT_EQ(errors.Get(1), 4);
    EXPECT_EQ(ErrorCount(errors), 3);
    EXPECT_EQ(errors.Get(2), 40);
    EXPECT_EQ(errors.Get(4), 40);
    EraseErrors(errors);
    EXPECT_EQ(ErrorCount(errors), 0);
    AppendError(errors, 50);
    EXPECT_EQ(errors.Get(2), 50);

    // A count far beyond the records held goes on after the last one.
    PracticeRecords damaged = PracticeRecords::FromBytes({0xff, 0xff, 0xff, 0x7f, 9, 0, 0, 0});
    // The stored count is 2147483647 but two records exist, so one entry is left after the header
    // and the new one goes to record 3.
    EXPECT_EQ(ErrorCount(damaged), 1);
    AppendError(damaged, 12);
    EXPECT_EQ(damaged.Count(), 3);
    EXPECT_EQ(damaged.Get(3), 12);
}

TEST(PracticeFile, AFailedSaveKeepsTheOldFileWhole) {
    test::TempDir dir;
    // Four whole records and the first half of a fifth, which is the third item that the count
    // announces.
    const std::string path = dir.WriteBytes("WORDS.PRA", {3, 0, 0, 0, 2, 0, 'N', 'L', 5, 0, 0, 0, 6, 0, 0, 0, 7, 0});
    PracticeRecords file = PracticeRecords::Load(path);
    const auto before = ReadBytes(path);
    EXPECT_EQ(before.size(), 18u);
    EXPECT_EQ(file.Bytes(), before); // the partial last record is kept
    AddPracticeItems(file, {8});
    // A folder in the way of the temporary file makes the write fail.
    dir.MakeDir("WORDS.PRA.tmp" + std::to_string(::getpid()));
    EXPECT_THROW(file.Save(), WendraError);
    EXPECT_EQ(ReadBytes(path), before);

    // A file that is not there loads as a new, empty one.
    EXPECT_EQ(PracticeRecords::Load(dir.File("NEW.PRA")).Count(), 0);
}

} // namespace
} // namespace wendra
