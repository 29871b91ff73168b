#include "platform/record_file.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace wendra {
namespace {

// A FIFO, a folder or a device in place of a data file is refused at once, by each way of
// opening a file; a FIFO would otherwise hold the program until a writer came.
TEST(DataFileOpening, SomethingElseThanARegularFileIsRefusedWithoutWaiting) {
    test::TempDir dir;
    const std::string fifo = dir.File("UTEXT.TEK");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.MakeDir("English.VO0");
    for (const std::string& path : {fifo, folder, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        try {
            ByteFile::Open(path);
            ADD_FAILURE() << "opened";
        } catch (const WendraError& e) {
            EXPECT_EQ(e.Number(), kErrFileNotFound);
        }
        for (auto mode : {RecordFile::Mode::Read, RecordFile::Mode::ReadWrite})
            EXPECT_THROW(RecordFile::Open(path, 49, mode), WendraError);
        EXPECT_EQ(ReadWholeFileIfPresent(path), std::nullopt);
        EXPECT_THROW(ReadWholeFile(path), WendraError);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A mapped file cut short by another program: reading the lost part sees zeros and the file
// says it is damaged, instead of the process ending on SIGBUS; the part that is left still
// reads, and other files are not affected.
TEST(ByteFile, AFileCutShortWhileMappedReadsZerosAndSaysSo) {
    test::TempDir dir;
    const std::string cut = dir.Write("English.VO0", std::string(3 * 4096 + 10, 'x'));
    const std::string whole = dir.Write("English.VO1", std::string(3 * 4096, 'y'));
    std::unique_ptr<ByteFile> f = ByteFile::Open(cut);
    std::unique_ptr<ByteFile> other = ByteFile::Open(whole);
    EXPECT_FALSE(f->Damaged());
    std::filesystem::resize_file(cut, 100);

    std::span<const std::uint8_t> head = f->View(1, 100);
    ASSERT_EQ(head.size(), 100u);
    EXPECT_EQ(head[99], 'x');
    EXPECT_FALSE(f->Damaged());
    std::uint8_t lost[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_TRUE(f->Read(2 * 4096 + 1, lost));
    for (std::uint8_t b : lost) EXPECT_EQ(b, 0);
    EXPECT_TRUE(f->Damaged());
    EXPECT_EQ(other->View(3 * 4096, 1)[0], 'y');
    EXPECT_FALSE(other->Damaged());

    // A file opened afresh in the same place starts undamaged.
    f.reset();
    std::unique_ptr<ByteFile> again = ByteFile::Open(cut);
    EXPECT_EQ(again->Size(), 100);
    EXPECT_FALSE(again->Damaged());
}

} // namespace
} // namespace wendra
