/*
 * Checks that settings are kept as key=value lines, sorted by key, in one text file that both
 * calls find through DataDir. Each test therefore points DataDir at its own temporary folder
 * before the first call. Unreadable lines and failed writes must not cost the settings that are
 * good.
 */
#include "platform/settings.h"

#include "support/program_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace wendra {
namespace {

using test::ProgramFixture;

TEST(Settings, AreStoredReplacedAndRemovedOneLineEach) {
    ProgramFixture f;
    f.Prog.DataDir = f.Dir.Path();
    EXPECT_EQ(ReadSetting(f.Prog, "zoom.DictWin"), "") << "no file yet";
    ASSERT_TRUE(WriteSetting(f.Prog, "zoom.DictWin", "2"));
    ASSERT_TRUE(WriteSetting(f.Prog, "history.NL", "12 13,14"));
    ASSERT_TRUE(WriteSetting(f.Prog, "zoom.DictWin", "3"));
    EXPECT_EQ(ReadSetting(f.Prog, "zoom.DictWin"), "3");
    EXPECT_EQ(ReadSetting(f.Prog, "history.NL"), "12 13,14");
    // The lines stand in key order, not in the order of writing, and the second zoom.DictWin took
    // the place of the first.
    EXPECT_EQ(test::ReadFile(f.Dir.File(kSettingsFile)), "history.NL=12 13,14\nzoom.DictWin=3\n");
    // A value may hold "="; a line break in it cannot make a second setting.
    ASSERT_TRUE(WriteSetting(f.Prog, "odd", "a=b\nzoom.DictWin=9"));
    // The first "=" ends the key, and the line break has become a space.
    EXPECT_EQ(ReadSetting(f.Prog, "odd"), "a=b zoom.DictWin=9");
    EXPECT_EQ(ReadSetting(f.Prog, "zoom.DictWin"), "3");
    ASSERT_TRUE(WriteSetting(f.Prog, "odd", ""));
    // Storing an empty value leaves the key reading just like one never written.
    EXPECT_EQ(ReadSetting(f.Prog, "odd"), "");
    EXPECT_FALSE(WriteSetting(f.Prog, "a=b", "1")) << "a key with '=' could not be read back";
}

TEST(Settings, AFileOfOtherLinesIsReadAsFarAsItMakesSense) {
    ProgramFixture f;
    f.Prog.DataDir = f.Dir.Path();
    f.Dir.Write(kSettingsFile, "garbage\r\n=nokey\nzoom.DictWin=2\r\nzoom.DictWin=4\n\x01\xff");
    EXPECT_EQ(ReadSetting(f.Prog, "zoom.DictWin"), "2") << "the first of a key counts";
    ASSERT_TRUE(WriteSetting(f.Prog, "zoom.MainWin", "2"));
    // A write drops what could not be read, along with the repeated key and the carriage returns.
    EXPECT_EQ(test::ReadFile(f.Dir.File(kSettingsFile)), "zoom.DictWin=2\nzoom.MainWin=2\n");
}

TEST(Settings, AFailedWriteKeepsTheOldSettings) {
    ProgramFixture f;
    f.Prog.DataDir = f.Dir.Path();
    ASSERT_TRUE(WriteSetting(f.Prog, "zoom.DictWin", "2"));
    // A folder in the way of the temporary file makes the write fail.
    f.Dir.MakeDir(std::string(kSettingsFile) + ".tmp" + std::to_string(::getpid()));
    EXPECT_FALSE(WriteSetting(f.Prog, "zoom.DictWin", "3"));
    EXPECT_EQ(ReadSetting(f.Prog, "zoom.DictWin"), "2");
}

} // namespace
} // namespace wendra
