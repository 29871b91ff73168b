/*
 * Tests how a data directory that can be written is found. UsableDataDir keeps a writable
 * installation, and otherwise answers with the user's own directory, which UserDataDir derives
 * from the environment. CopyInstallation fills such a directory, and can be run again without
 * undoing the user's changes.
 */
#include "app/user_data.h"

#include "platform/environment.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace wendra {
namespace {

TEST(UsableDataDir, AWritableDirectoryIsUsedAsItIs) {
    test::TempDir dir;
    MapEnvironment env;
    EXPECT_EQ(UsableDataDir(env, dir.Path()), dir.Path());
}

TEST(CopyInstallation, CopiesMissingFilesAndKeepsThoseTheUserChanged) {
    test::TempDir install, home;
    install.Write("VORTARO.GEG", "1\r\n");
    install.Write("Dutch/Dutch.INF", "0\r\n");
    // Neither level of this path exists yet, so the copy has to create them as well as the Dutch
    // subdirectory.
    std::string dir = home.Path() + "share/wendra/";
    ASSERT_TRUE(CopyInstallation(install.Path(), dir));
    EXPECT_EQ(test::ReadFile(dir + "VORTARO.GEG"), "1\r\n");
    EXPECT_EQ(test::ReadFile(dir + "Dutch/Dutch.INF"), "0\r\n");
    { std::ofstream(dir + "VORTARO.GEG") << "changed"; }
    install.Write("NEW.KMP", "n");
    ASSERT_TRUE(CopyInstallation(install.Path(), dir));
    EXPECT_EQ(test::ReadFile(dir + "VORTARO.GEG"), "changed");
    EXPECT_EQ(test::ReadFile(dir + "NEW.KMP"), "n");
    EXPECT_FALSE(std::filesystem::exists(dir + "NEW.KMP.part"));
}

// A copy that fails halfway (a full disk) leaves neither the file nor its temporary copy, and
// the next attempt copies the file whole.
TEST(CopyInstallation, AFailedCopyLeavesNoPartFile) {
    test::TempDir install, home;
    install.Write("English.VO0", "0123456789");
    std::string dir = home.Path() + "wendra/";
    // Stands in for the copying step: it leaves half of the ten bytes on disk and reports the
    // failure through ec, without throwing.
    auto halfThenFull = [](const std::filesystem::path&, const std::filesystem::path& to, std::error_code& ec) {
        std::ofstream(to) << "01234";
        ec = std::make_error_code(std::errc::no_space_on_device);
    };
    EXPECT_FALSE(CopyInstallation(install.Path(), dir, halfThenFull));
    EXPECT_FALSE(std::filesystem::exists(dir + "English.VO0"));
    EXPECT_FALSE(std::filesystem::exists(dir + "English.VO0.part"));
    // Half a file left under the final name would now count as the user's own and be kept, so the
    // second attempt shows why the first must clean up.
    ASSERT_TRUE(CopyInstallation(install.Path(), dir));
    EXPECT_EQ(test::ReadFile(dir + "English.VO0"), "0123456789");
}

TEST(UsableDataDir, AReadOnlyInstallationIsReplacedByTheUserCopy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can write every directory";
    test::TempDir install, home;
    install.Write("VORTARO.GEG", "1\r\n");
    std::filesystem::permissions(install.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    MapEnvironment env;
    env.Vars["XDG_DATA_HOME"] = home.Path() + "share";
    EXPECT_EQ(UsableDataDir(env, install.Path()), home.Path() + "share/wendra/");
    // Deleting a file needs write permission on its directory, so it is given back before the
    // temporary directory goes.
    std::filesystem::permissions(install.Path(), std::filesystem::perms::owner_all);
}

TEST(UserDataDir, FollowsXdgDataHomeOrHome) {
    MapEnvironment env;
    env.Vars["HOME"] = "/home/ana";
    EXPECT_EQ(UserDataDir(env), "/home/ana/.local/share/wendra/");
    env.Vars["XDG_DATA_HOME"] = "/x/data";
    EXPECT_EQ(UserDataDir(env), "/x/data/wendra/");
    // The XDG rules tell programs to ignore a relative path here, so HOME decides again.
    env.Vars["XDG_DATA_HOME"] = "relative";
    EXPECT_EQ(UserDataDir(env), "/home/ana/.local/share/wendra/");
}

} // namespace
} // namespace wendra
