/*
 * Checks how file problems reach the user, using a fixture whose shell records messages and
 * whether the program ended. Failures to open either stop the program or are raised again, a
 * missing file only gives a warning, and the existence checks tell files from directories.
 */
#include "platform/file_checks.h"

#include "platform/errors.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using test::ProgramFixture;

TEST(ReportOpenError, TheFourFileErrorsShowTheStopMessageAndEndTheProgram) {
    for (int number : {53, 68, 76, 3024}) {
        // A new fixture for each number keeps the count of messages at one.
        ProgramFixture f;
        EXPECT_THROW(ReportOpenError(f.Prog, "/data/Dutch.VO1", number), ProgramEnd);
        ASSERT_EQ(f.Shell.Messages.size(), 1u);
        EXPECT_EQ(f.Shell.Messages[0].Text,
                  "File /data/Dutch.VO1 cannot be opened (BASIC error:  " + std::to_string(number) + ")");
        EXPECT_EQ(f.Shell.Messages[0].Icon, MsgIcon::Stop);
        EXPECT_EQ(f.Shell.Messages[0].Title, "Wendra 4.2");
        EXPECT_TRUE(f.Shell.Ended);
    }
}

TEST(ReportOpenError, OtherErrorsAreRaisedAgainUnchangedWithoutAMessage) {
    ProgramFixture f;
    try {
        ReportOpenError(f.Prog, "/data/Dutch.VO1", 62);
        // Reached only if the call returns, which would mean the error was swallowed.
        FAIL();
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), 62);
        EXPECT_EQ(e.File(), "/data/Dutch.VO1");
    }
    EXPECT_TRUE(f.Shell.Messages.empty());
    EXPECT_FALSE(f.Shell.Ended);
}

TEST(ReportMissingFile, WarnsWithTheExclamationIconAndReturns) {
    ProgramFixture f;
    ReportMissingFile(f.Prog, "/data/LATINS.KMP");
    ASSERT_EQ(f.Shell.Messages.size(), 1u);
    EXPECT_EQ(f.Shell.Messages[0].Text, "The file /data/LATINS.KMP could not be opened.");
    EXPECT_EQ(f.Shell.Messages[0].Icon, MsgIcon::Exclamation);
    EXPECT_FALSE(f.Shell.Ended);
}

TEST(FileExists, IgnoresLetterCaseAndDirectories) {
    ProgramFixture f;
    // The file and the directory differ in more than case, so each lookup has one candidate.
    f.Dir.Write("DUTCH.VO0", "x");
    f.Dir.MakeDir("Dutch");
    f.Prog.DataDir = f.Dir.Path();
    EXPECT_TRUE(FileExists(f.Dir.Path() + "dutch.vo0"));
    EXPECT_FALSE(FileExists(f.Dir.Path() + "Dutch"));
    EXPECT_FALSE(FileExists(f.Dir.Path() + "missing"));
    // DirExists takes a name relative to DataDir, while FileExists above gets the full path. The
    // name ".." is refused even though such a directory exists.
    EXPECT_TRUE(DirExists(f.Prog, "DUTCH"));
    EXPECT_FALSE(DirExists(f.Prog, "DUTCH.VO0"));
    EXPECT_FALSE(DirExists(f.Prog, ".."));
}

} // namespace
} // namespace wendra
