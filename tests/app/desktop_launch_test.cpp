#include "app/desktop_launch.h"

#include "support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace wendra {
namespace {

// The started program holds none of the caller's output: a caller that reads this program's
// output to its end (x=$(wendra --send Run)) is not kept waiting by it. It runs in a session
// of its own, so the terminal's signals to the caller's group do not reach it.
TEST(StartDetached, TheStartedProgramGetsNullFilesAndItsOwnSession) {
    test::TempDir dir;
    const std::string report = dir.File("report");
    const std::string script =
        dir.Write("program.sh", "#!/bin/sh\n"
                                "in=$(readlink /proc/$$/fd/0) out=$(readlink /proc/$$/fd/1)\n"
                                "err=$(readlink /proc/$$/fd/2) sid=$(ps -o sid= -p $$ | tr -d ' ')\n"
                                "printf '%s\\n' $in $out $err $sid $$ > \"$1.part\"\n"
                                "mv \"$1.part\" \"$1\"\n");
    ::chmod(script.c_str(), 0755);
    const int pid = StartDetached(script, {report});
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 200 && !std::filesystem::exists(report); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_EQ(test::ReadFile(report),
              "/dev/null\n/dev/null\n/dev/null\n" + std::to_string(pid) + "\n" + std::to_string(pid) + "\n");
    EXPECT_EQ(StartDetached(dir.File("no-such-program")), -1);
}

} // namespace
} // namespace wendra
