#include "platform/record_file.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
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

} // namespace
} // namespace wendra
