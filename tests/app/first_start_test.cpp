// The first start of an installed desktop program by a user who may not write the
// installation: the installation stays as it was, the program's folders are the user's XDG
// folders, and nothing of the installation is copied into them.

#include "support/dict_fixture.h"
#include "support/output_targets.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace wendra {
namespace {

namespace fs = std::filesystem;

// Every file under `dir` with its contents.
std::map<std::string, std::string> Contents(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[e.path().string()] = test::ReadFile(e.path().string());
    return files;
}

TEST(FirstStart, AnInstallationTheUserMayNotWriteStaysAsItWasAndTheUsersFilesGoToTheXdgFolders) {
    const std::string desktop = std::string(WENDRA_BIN_DIR) + "/wendra-desktop";
    if (!fs::exists(desktop)) GTEST_SKIP() << "built without the desktop program";
    test::ProgramFixture f;
    test::WriteDictionaryInstallation(f);
    test::TempDir home;
    const std::string install = f.Dir.Path();
    const auto before = Contents(install);
    fs::permissions(install, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(home.Path(), fs::perms::all);
    const std::string command = "env -i PATH=/usr/bin:/bin HOME=" + home.Path() + " WDR=" + install +
                                " QT_QPA_PLATFORM=offscreen WENDRA_EXIT_WHEN_SHOWN=1 " + desktop + " >/dev/null 2>&1";
    const int status = test::RunAsOtherUser([&] { return WEXITSTATUS(std::system(command.c_str())); }, home.Path());
    fs::permissions(install, fs::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Contents(install), before);
    for (const char* folder : {".config/wendra", ".local/share/wendra", ".cache/wendra"})
        EXPECT_TRUE(fs::is_directory(home.Path() + folder)) << folder;
    EXPECT_FALSE(fs::exists(home.Path() + ".local/share/wendra/VORTARO.GEG"));
    EXPECT_LT(Contents(home.Path()).size(), 4u); // at most the window positions and the socket's lock
}

} // namespace
} // namespace wendra
