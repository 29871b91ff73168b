#include "platform/files.h"

#include "platform/errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace wendra {
namespace {

using test::TempDir;

// Sets a directory's change time a minute back, as in an installation that has stood for a
// while (such a directory's listing is kept between lookups).
void AgeDirectory(const std::string& dir) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 60;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.c_str(), times, 0), 0);
}

TEST(FindCaseInsensitive, FindsNamesInAnyCaseAndSaysWhatTheyAre) {
    TempDir dir;
    dir.Write("English.INF", "notes");
    dir.MakeDir("Russian");
    ASSERT_EQ(::symlink((dir.Path() + "Russian").c_str(), (dir.Path() + "Linked").c_str()), 0);
    AgeDirectory(dir.Path());

    struct Case {
        const char* Asked;
        const char* Found; // nullptr: none
        EntryKind Kind;
    };
    const std::vector<Case> cases = {
        {"English.INF", "English.INF", EntryKind::File}, {"ENGLISH.inf", "English.INF", EntryKind::File},
        {"russian", "Russian", EntryKind::Directory},    {"LINKED", "Linked", EntryKind::Directory},
        {"Englisch.INF", nullptr, EntryKind::None},      {"Russian/x", nullptr, EntryKind::None},
    };
    // Twice: the second round answers from the kept listing.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Asked) + " round " + std::to_string(round));
            EntryKind kind = EntryKind::Other;
            auto found = FindCaseInsensitive(dir.Path() + c.Asked, &kind);
            if (!c.Found) {
                EXPECT_FALSE(found);
                EXPECT_EQ(kind, EntryKind::None);
                continue;
            }
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, dir.Path() + c.Found);
            EXPECT_EQ(kind, c.Kind);
        }
    }
    EXPECT_FALSE(FindCaseInsensitive(dir.Path() + "nowhere/English.INF"));
    EXPECT_FALSE(FindCaseInsensitive(""));
    // A file made after the listing was read is found under its own name at once.
    dir.Write("Fresh.TXT", "new");
    EntryKind kind = EntryKind::None;
    auto fresh = FindCaseInsensitive(dir.Path() + "Fresh.TXT", &kind);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, dir.Path() + "Fresh.TXT");
    EXPECT_EQ(kind, EntryKind::File);
}

// A directory that has just changed is read again at every lookup, so a file written a moment
// ago is found under any case at once.
TEST(FindCaseInsensitive, AFileJustWrittenIsFoundAtOnce) {
    TempDir dir;
    EXPECT_FALSE(FindCaseInsensitive(dir.Path() + "VORTARO.GEG"));
    dir.Write("vortaro.geg", "0\r\n");
    auto found = FindCaseInsensitive(dir.Path() + "VORTARO.GEG");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, dir.Path() + "vortaro.geg");
    ASSERT_EQ(::unlink(found->c_str()), 0);
    EXPECT_FALSE(FindCaseInsensitive(dir.Path() + "VORTARO.GEG"));
}

TEST(ReadWholeFile, MissingFilesThrowOrReadAsNothing) {
    TempDir dir;
    dir.Write("WENDRA.WCR", std::string("\x01\x00\x02", 3));
    dir.MakeDir("Folder");
    EXPECT_EQ(ReadWholeFile(dir.File("wendra.wcr")), (std::vector<std::uint8_t>{1, 0, 2}));
    EXPECT_EQ(ReadWholeFileIfPresent(dir.File("WENDRA.WCR")), (std::vector<std::uint8_t>{1, 0, 2}));
    EXPECT_FALSE(ReadWholeFileIfPresent(dir.File("NONE.WCR")));
    EXPECT_FALSE(ReadWholeFileIfPresent(dir.File("Folder")));
    try {
        ReadWholeFile(dir.File("NONE.WCR"));
        ADD_FAILURE() << "no error";
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), kErrFileNotFound);
    }
}

} // namespace
} // namespace wendra
