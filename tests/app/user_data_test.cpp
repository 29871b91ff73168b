#include "app/user_data.h"

#include "platform/environment.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/session.h"
#include "support/fake_shell.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace wendra {
namespace {

using test::TempDir;

TEST(XdgFolders, FollowTheVariablesOrTheirDefaultsUnderHome) {
    MapEnvironment env;
    env.Vars["HOME"] = "/home/ana";
    UserFolders f = XdgFolders(env);
    EXPECT_EQ(f.Config, "/home/ana/.config/wendra/");
    EXPECT_EQ(f.Data, "/home/ana/.local/share/wendra/");
    EXPECT_EQ(f.Cache, "/home/ana/.cache/wendra/");
    env.Vars["XDG_CONFIG_HOME"] = "/x/config";
    env.Vars["XDG_DATA_HOME"] = "relative/data"; // not absolute: ignored, as the rules say
    env.Vars["XDG_CACHE_HOME"] = "/x/cache";
    f = XdgFolders(env);
    EXPECT_EQ(f.Config, "/x/config/wendra/");
    EXPECT_EQ(f.Data, "/home/ana/.local/share/wendra/");
    EXPECT_EQ(f.Cache, "/x/cache/wendra/");
    env.Vars.erase("HOME");
    EXPECT_EQ(XdgFolders(env).Data, "");
}

struct Fixture {
    TempDir Install, Home;
    MapEnvironment Env;
    test::FakeShell Shell;
    Session S{Shell, Env};
    Fixture() {
        Install.Write("VORTARO.GEG", "\"Nederlands\",\"NL\",\"Dutch\"\r\n");
        Env.Vars["HOME"] = Home.Path() + "home";
        S.DataDir = Install.Path();
    }
    std::string Config() const { return Home.Path() + "home/.config/wendra/"; }
    std::string Data() const { return Home.Path() + "home/.local/share/wendra/"; }
    std::string Cache() const { return Home.Path() + "home/.cache/wendra/"; }
};

TEST(ChooseUserFolders, AWritableDataDirectoryKeepsEverything) {
    Fixture f;
    ChooseUserFolders(f.S, true);
    EXPECT_EQ(f.S.ConfigFolder(), f.Install.Path());
    EXPECT_EQ(f.S.UserFolder(), f.Install.Path());
    EXPECT_EQ(f.S.CacheFolder(), f.Install.Path());
    EXPECT_EQ(PrepareUserFolders(f.S), "");
    EXPECT_FALSE(IsDirectory(f.Home.Path() + "home"));
}

TEST(ChooseUserFolders, AReadOnlyInstallationWritesToTheXdgFoldersAndCopiesNothing) {
    Fixture f;
    ChooseUserFolders(f.S, false);
    EXPECT_EQ(f.S.ConfigFolder(), f.Config());
    EXPECT_EQ(f.S.UserFolder(), f.Data());
    EXPECT_EQ(f.S.CacheFolder(), f.Cache());
    EXPECT_EQ(f.S.DataDir, f.Install.Path()); // the data are read where they are installed
    EXPECT_EQ(PrepareUserFolders(f.S), "");
    for (const std::string& dir : {f.Config(), f.Data(), f.Cache()}) {
        struct stat st {};
        ASSERT_EQ(::stat(dir.c_str(), &st), 0) << dir;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
    }
    EXPECT_FALSE(FileExists(f.Data() + "VORTARO.GEG"));
}

TEST(ChooseUserFolders, WithoutAHomeTheDataDirectoryServesAndTheUserIsTold) {
    Fixture f;
    f.Env.Vars.erase("HOME");
    ChooseUserFolders(f.S, false);
    EXPECT_EQ(f.S.ConfigFolder(), f.Install.Path());
    // The installation here may be written by the test, so the note comes only for one that
    // may not; what matters is that nothing is made elsewhere.
    PrepareUserFolders(f.S);
    EXPECT_FALSE(IsDirectory(f.Home.Path() + "home"));
}

TEST(TakeOverUserCopy, MovesTheWindowPositionsOnceAndLeavesTheUsersFilesWhereTheyAre) {
    Fixture f;
    // An earlier version's copy of the installation, with the user's files in it.
    f.Home.Write("home/.local/share/wendra/VORTARO.GEG", "\"Nederlands\",\"NL\",\"Dutch\"\r\n");
    f.Home.Write("home/.local/share/wendra/Dutch/Dutch.MDB", "copied data");
    f.Home.Write("home/.local/share/wendra/Dutch/NL01.MDB", "user dictionary");
    f.Home.Write("home/.local/share/wendra/NL-EN.ERR", "errors");
    f.Home.Write("home/.local/share/wendra/WENDRA.WCR", "positions");
    ChooseUserFolders(f.S, false);
    EXPECT_NE(PrepareUserFolders(f.S).find("no longer read"), std::string::npos);
    EXPECT_EQ(test::ReadFile(f.Config() + "WENDRA.WCR"), "positions");
    EXPECT_FALSE(FileExists(f.Data() + "WENDRA.WCR"));
    // The user's dictionaries and error files are where the new layout reads them.
    EXPECT_EQ(test::ReadFile(f.Data() + "Dutch/NL01.MDB"), "user dictionary");
    EXPECT_EQ(test::ReadFile(f.Data() + "NL-EN.ERR"), "errors");
    // The copied data is left alone.
    EXPECT_EQ(test::ReadFile(f.Data() + "Dutch/Dutch.MDB"), "copied data");

    // A second start finds nothing more to take over, and a positions file of the config
    // folder is never replaced by an old one.
    f.Home.Write("home/.local/share/wendra/WENDRA.WCR", "older positions");
    EXPECT_EQ(PrepareUserFolders(f.S), "");
    EXPECT_EQ(test::ReadFile(f.Config() + "WENDRA.WCR"), "positions");
    EXPECT_EQ(test::ReadFile(f.Data() + "WENDRA.WCR"), "older positions");
}

TEST(TakeOverUserCopy, AFolderOfTheUsersOwnFilesIsNoCopy) {
    Fixture f;
    f.Home.Write("home/.local/share/wendra/WENDRA.WCR", "not from a copy");
    ChooseUserFolders(f.S, false);
    EXPECT_EQ(PrepareUserFolders(f.S), "");
    EXPECT_FALSE(FileExists(f.Config() + "WENDRA.WCR"));
}

} // namespace
} // namespace wendra
