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

TEST(UsableDataDir, AReadOnlyInstallationIsReplacedByTheUserCopy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can write every directory";
    test::TempDir install, home;
    install.Write("VORTARO.GEG", "1\r\n");
    std::filesystem::permissions(install.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    MapEnvironment env;
    env.Vars["XDG_DATA_HOME"] = home.Path() + "share";
    EXPECT_EQ(UsableDataDir(env, install.Path()), home.Path() + "share/wendra/");
    std::filesystem::permissions(install.Path(), std::filesystem::perms::owner_all);
}

TEST(UserDataDir, FollowsXdgDataHomeOrHome) {
    MapEnvironment env;
    env.Vars["HOME"] = "/home/ana";
    EXPECT_EQ(UserDataDir(env), "/home/ana/.local/share/wendra/");
    env.Vars["XDG_DATA_HOME"] = "/x/data";
    EXPECT_EQ(UserDataDir(env), "/x/data/wendra/");
    env.Vars["XDG_DATA_HOME"] = "relative";
    EXPECT_EQ(UserDataDir(env), "/home/ana/.local/share/wendra/");
}

} // namespace
} // namespace wendra
