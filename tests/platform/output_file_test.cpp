#include "platform/output_file.h"

#include "platform/errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace wendra {
namespace {

using test::TempDir;

std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A save killed before any one of its system calls leaves the old file or the new one, whole;
// the temporary file it leaves is removed by the next save of the same file.
TEST(OutputFile, AKillAtEachSystemCallLeavesTheOldOrTheNewFileWhole) {
    TempDir dir;
    const std::string path = dir.Write("list.txt", std::string(5000, 'o'));
    const std::string fresh(70000, 'n'); // more than one write
    bool completed = false;
    int lastStep = 0;
    for (int step = 1; !completed && step < 50; ++step) {
        SCOPED_TRACE("killed before system call " + std::to_string(step));
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int calls = 0;
            SetOutputFaultHook([&](const char*) {
                if (++calls == step) ::_exit(9);
                return 0;
            });
            try {
                OutputFile out(path);
                out.Write(fresh.data(), 30000);
                out.Write(fresh.data() + 30000, fresh.size() - 30000);
                out.Commit();
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2);
        completed = WEXITSTATUS(status) == 0;
        lastStep = step;
        const std::string now = test::ReadFile(path);
        EXPECT_TRUE(now == std::string(5000, 'o') || now == fresh) << now.size() << " bytes";
        if (!completed) {
            EXPECT_EQ(now, std::string(5000, 'o')); // the rename is the last call
            // At most the killed save's own temporary file is there: each save removes the
            // one of the save killed before it.
            EXPECT_LE(Names(dir.Path()).size(), 2u);
        }
    }
    EXPECT_TRUE(completed);
    EXPECT_GE(lastStep, 5); // open, fchmod, write, fsync, close, rename at least
    // The save that ran to its end removed what the one killed before its rename had left.
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"list.txt"});
}

TEST(OutputFile, AFailureAtAnySystemCallKeepsTheOldFileAndLeavesNothingBeside) {
    for (const char* call : {"open", "fchmod", "write", "fsync", "close", "rename"}) {
        SCOPED_TRACE(call);
        TempDir dir;
        const std::string path = dir.Write("positions.bin", "old");
        const int err = std::string_view(call) == "write" ? ENOSPC : EIO;
        SetOutputFaultHook([&](const char* c) { return std::string_view(c) == call ? err : 0; });
        try {
            WriteOutputFile(path, "new contents");
            ADD_FAILURE() << "no error";
        } catch (const WendraError& e) {
            EXPECT_EQ(e.Number(), err == ENOSPC ? kErrDiskFull : kErrDeviceIo);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        SetOutputFaultHook({});
        EXPECT_EQ(test::ReadFile(path), "old");
        EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"positions.bin"});
    }
}

TEST(OutputFile, AnUnfinishedOutputLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.Write("out.txt", "old");
    {
        OutputFile out(path);
        out.Write("half");
    }
    EXPECT_EQ(test::ReadFile(path), "old");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"out.txt"});
}

TEST(OutputFile, OnlyTheTemporaryFilesOfEndedWritersOfThatFileAreRemoved) {
    TempDir dir;
    const std::string path = dir.Write("out.txt", "old");
    // A process number no process has (above the kernel's limit), this process's parent
    // (running), another file's temporary file and a name that only looks like one.
    const std::string ended = "out.txt.tmp" + std::to_string(4194304 + 17);
    const std::string running = "out.txt.tmp" + std::to_string(::getppid());
    for (const std::string& name : {ended, running, std::string("other.txt.tmp99999999"), std::string("out.txt.tmpx")})
        dir.Write(name, "left");
    WriteOutputFile(path, "new");
    EXPECT_EQ(Names(dir.Path()),
              (std::vector<std::string>{"other.txt.tmp99999999", "out.txt", running, "out.txt.tmpx"}));
}

TEST(OutputFile, TemporaryNames) {
    struct Case {
        const char* Name;
        const char* Candidate;
        bool Is;
    } cases[] = {{"a.txt", "a.txt.tmp123", true}, {"a.txt", "a.txt.tmp", false}, {"a.txt", "a.txt.tmp12x", false},
                 {"a.txt", "b.txt.tmp1", false},  {"a.txt", "a.txt", false},     {"", ".tmp1", false}};
    for (const Case& c : cases) EXPECT_EQ(IsTemporaryNameOf(c.Name, c.Candidate), c.Is) << c.Candidate;
}

TEST(OutputFile, AnEmptyNameAndAPipeNobodyReadsAreRefusedAtOnce) {
    try {
        OutputFile out("");
        ADD_FAILURE();
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), kErrBadFileName);
    }
    TempDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        OutputFile out(fifo);
        ADD_FAILURE();
    } catch (const WendraError& e) {
        EXPECT_NE(std::string(e.what()).find("no program reads from it"), std::string::npos) << e.what();
    }
}

// /dev/stdout, /dev/fd/N and a link to one of them name an open pipe, not a file of the file
// system: the pipe is written, and the link stays.
TEST(OutputFile, APipeNamedThroughTheProcessesFileLinksIsWrittenAsAStream) {
    TempDir dir;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string viaFd = "/dev/fd/" + std::to_string(fds[1]);
    const std::string link = dir.File("out.txt");
    std::filesystem::create_symlink(viaFd, link);
    for (const std::string& path : {viaFd, link}) {
        SCOPED_TRACE(path);
        WriteOutputFile(path, "through the pipe\n");
        char buf[64] = {};
        ASSERT_EQ(::read(fds[0], buf, sizeof buf), 17);
        EXPECT_EQ(std::string(buf), "through the pipe\n");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace
} // namespace wendra
