/*
 * Drives a caller's write function against many kinds of output path and checks both what it
 * returns and what it leaves on disk. RunOutputTargets runs three groups in turn: targets that
 * must be written, a FIFO that is either streamed to or refused, and targets that must be refused.
 * The file cases work in a Fresh folder under the caller's Dir, removed when the case ends, while
 * Leaf, Dash, Streams and EmptyName choose cases or the expected outcome. The permission cases go
 * through RunAsOtherUser, since root is not held back by mode bits.
 */
#include "support/output_targets.h"

#include "platform/output_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace wendra::test {

namespace fs = std::filesystem;

namespace {

// Follows links, and gives 0 when the path can't be examined.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

mode_t DefaultMode() {
    // The mask can only be read by setting it, so the old value is put back at once. With a mask
    // of 022 the result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// No temporary file of a save is left in the folder.
void ExpectNoTemporaryFiles(const std::string& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << "left behind: " << name;
    }
}

// Anything but a regular file, or a link to one, reads as "", so a FIFO is never opened here. A
// missing file and an empty one give the same result.
std::string Read(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) ? ReadFile(path) : std::string();
}

// `dir` and `name` are joined as they stand, so `dir` must end with a slash for the folder to land
// inside it. The destructor first gives the owner full rights again, because a folder left at 0555
// would keep an ordinary user from deleting its entries; the error codes keep it from throwing.
struct Fresh {
    explicit Fresh(const std::string& dir, const std::string& name) : Path(dir + name) { fs::create_directories(Path); }
    ~Fresh() {
        std::error_code ec;
        fs::permissions(Path, fs::perms::owner_all, ec);
        fs::remove_all(Path, ec);
    }
    std::string Path;
};

// A caller with a Leaf gets it as the last part of the path in the file cases, and skips the
// device paths, whose names are fixed.
std::string LeafOr(const OutputCaller& c, const std::string& name) { return c.Leaf.empty() ? name : c.Leaf; }

void WrittenCases(const OutputCaller& c) {
    std::string said;
    {
        SCOPED_TRACE("a new file");
        Fresh d(c.Dir, "new/");
        const std::string path = d.Path + "/" + LeafOr(c, "out.txt");
        EXPECT_TRUE(c.Write(path, said)) << said;
        EXPECT_TRUE(c.Looks(Read(path)));
        EXPECT_EQ(ModeOf(path), DefaultMode());
        ExpectNoTemporaryFiles(d.Path);
    }
    // Under a umask of 022 a new file gets 0644, so 0600 and 0640 are the modes that show whether
    // the old mode was kept. The trace prints them in decimal: 0640 appears as 416.
    for (mode_t mode : {mode_t{0644}, mode_t{0600}, mode_t{0640}}) {
        SCOPED_TRACE("a regular file of mode " + std::to_string(mode));
        Fresh d(c.Dir, "regular/");
        const std::string path = d.Path + "/" + LeafOr(c, "out.txt");
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fclose(f);
        }
        ::chmod(path.c_str(), mode);
        EXPECT_TRUE(c.Write(path, said)) << said;
        EXPECT_TRUE(c.Looks(Read(path)));
        EXPECT_EQ(ModeOf(path), mode);
        ExpectNoTemporaryFiles(d.Path);
    }
    {
        SCOPED_TRACE("a link: its target is replaced, the link stays");
        Fresh d(c.Dir, "link/");
        const std::string target = d.Path + "/real.bin";
        {
            std::FILE* f = std::fopen(target.c_str(), "wb");
            std::fclose(f);
        }
        const std::string path = d.Path + "/" + LeafOr(c, "out.txt");
        // The target is relative and resolves against the link's own folder, not the working
        // directory.
        fs::create_symlink("real.bin", path);
        EXPECT_TRUE(c.Write(path, said)) << said;
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_TRUE(c.Looks(Read(target)));
        ExpectNoTemporaryFiles(d.Path);
    }
    {
        SCOPED_TRACE("a dangling link: the file it names is made");
        Fresh d(c.Dir, "dangling/");
        const std::string path = d.Path + "/" + LeafOr(c, "out.txt");
        fs::create_symlink(d.Path + "/missing.bin", path);
        EXPECT_TRUE(c.Write(path, said)) << said;
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_TRUE(c.Looks(Read(d.Path + "/missing.bin")));
    }
    if (c.Leaf.empty()) {
        SCOPED_TRACE("/dev/null");
        EXPECT_TRUE(c.Write("/dev/null", said)) << said;
        // Renaming a finished temporary file over the path would turn the device into a regular
        // file.
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
    }
    if (c.Dash) {
        SCOPED_TRACE("- is standard output");
        TempDir d;
        const std::string captured = d.File("stdout");
        // Text already buffered must go to the real standard output before the descriptor is
        // switched to the capture file.
        std::fflush(stdout);
        const int saved = ::dup(STDOUT_FILENO);
        const int fd = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
        const bool written = c.Write("-", said);
        // Pushes out what the caller left in the stdio buffer while the descriptor still points to
        // the capture file. The expectations wait until the old descriptor is back, so their
        // messages are not captured.
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        EXPECT_TRUE(written) << said;
        EXPECT_TRUE(c.Looks(ReadFile(captured)));
        EXPECT_FALSE(fs::exists("-"));
    }
}

void StreamCases(const OutputCaller& c) {
    std::string said;
    SCOPED_TRACE("a FIFO with a reader");
    Fresh d(c.Dir, "fifo/");
    const std::string path = d.Path + "/" + LeafOr(c, "out.txt");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::string got;
    // The reader holds the FIFO open from before the write to its end; it stops by itself when
    // the part refuses the FIFO (it then opens and closes it once to let the reader go).
    std::thread reader([&] {
        // Blocks until some writer opens the FIFO; the probe below is enough for that.
        const int fd = ::open(path.c_str(), O_RDONLY);
        char buf[4096];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
        ::close(fd);
    });
    // Waits until the reader has opened its end, so that the writer finds a reader.
    int probe = -1;
    // A non-blocking open for writing fails while no reader is there. 500 tries with 2 ms pauses
    // wait for about a second at least.
    for (int i = 0; i < 500 && probe < 0; ++i) {
        probe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (probe < 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const bool written = c.Write(path, said);
    // The reader sees the end of the data only when every writer has closed, so this must come
    // before the join. After a refusal the probe was the only writer and `got` stays empty. `got`
    // belongs to the reader thread until the join.
    if (probe >= 0) ::close(probe);
    reader.join();
    EXPECT_TRUE(fs::is_fifo(path));
    if (c.Streams) {
        EXPECT_TRUE(written) << said;
        EXPECT_TRUE(c.Looks(got));
    } else {
        EXPECT_FALSE(written);
        EXPECT_EQ(got, "");
    }
}

void RefusedCases(const OutputCaller& c) {
    std::string said;
    auto refused = [&](const std::string& path) {
        // Cleared so that a message found afterwards comes from this call.
        said.clear();
        EXPECT_FALSE(c.Write(path, said)) << path;
    };
    {
        SCOPED_TRACE("a folder");
        Fresh d(c.Dir, "folder/");
        const std::string path = d.Path + "/" + LeafOr(c, "out.txt");
        fs::create_directory(path);
        refused(path);
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
    }
    {
        SCOPED_TRACE("a link to a folder");
        Fresh d(c.Dir, "linkdir/");
        fs::create_directory(d.Path + "/real");
        const std::string path = d.Path + "/" + LeafOr(c, "out.txt");
        fs::create_symlink("real", path);
        refused(path);
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_TRUE(fs::is_empty(d.Path + "/real"));
    }
    if (c.Leaf.empty()) {
        SCOPED_TRACE("a full file system (/dev/full)");
        // Opening this device succeeds and writing fails for lack of space, so the caller has to
        // notice an error that comes after the open.
        refused("/dev/full");
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
    if (c.EmptyName) {
        SCOPED_TRACE("an empty name");
        refused("");
        EXPECT_NE(said, "");
    }
    {
        SCOPED_TRACE("an injected write error");
        Fresh d(c.Dir, "failing/");
        const std::string path = d.Path + "/" + LeafOr(c, "out.txt");
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fclose(f);
        }
        // Only the call named "write" gets an error; 0 lets the others through.
        SetOutputFaultHook([](const char* call) { return std::string_view(call) == "write" ? EIO : 0; });
        refused(path);
        // Removed right after the one write, so that the later cases run without it.
        SetOutputFaultHook({});
        EXPECT_EQ(Read(path), "");
        ExpectNoTemporaryFiles(d.Path);
    }
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder that may not be written" : "a file that may not be written");
        Fresh d(c.Dir, "readonly/");
        const std::string path = d.Path + "/" + LeafOr(c, "out.txt");
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fclose(f);
        }
        ::chmod(folder ? d.Path.c_str() : path.c_str(), folder ? 0555 : 0444);
        // The file itself stays writable in this pass, which leaves the folder's mode as the
        // obstacle.
        if (folder) ::chmod(path.c_str(), 0666);
        // The job gives 0 for a refusal and 1 for a write that went through. Failures of the
        // helper itself come back as -1 or 100, so they can't pass for a refusal.
        const int result = RunAsOtherUser(
            [&] {
                std::string ignored;
                return c.Write(path, ignored) ? 1 : 0;
            },
            c.Dir);
        EXPECT_EQ(result, 0);
        ::chmod(d.Path.c_str(), 0755);
        EXPECT_EQ(Read(path), "");
        ExpectNoTemporaryFiles(d.Path);
    }
}

} // namespace

// Runs the job in this process unless it is root; as root it runs in a forked child and comes back
// as an exit status, so only results from 0 to 255 survive. Changes the job makes to variables are
// then lost with the child.
int RunAsOtherUser(const std::function<int()>& job, const std::string& openUp) {
    if (::geteuid() != 0) return job();
    // Otherwise the child would inherit unwritten stdio text, and a flush in the job would print
    // it a second time.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // The test's folders are opened to others down to `openUp`, so that the other user can
        // reach the files there; then the child gives up root.
        for (fs::path p = fs::path(openUp).lexically_normal(); p.has_relative_path(); p = p.parent_path()) {
            // A trailing slash gives an empty last part: "/tmp/x/" is skipped, then "/tmp/x" and
            // "/tmp" are opened, and the walk stops at the temporary folder.
            if (p.filename().empty()) continue;
            struct stat st {};
            if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ::chmod(p.c_str(), (st.st_mode & 07777) | 0755);
            if (p == fs::temp_directory_path()) break;
        }
        // The group goes first, because after setuid the process no longer has the right to change
        // it. _exit keeps the child from running the parent's exit handlers.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ::_exit(job());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A failed ASSERT leaves only the group it is in, so the next group still runs.
void RunOutputTargets(const OutputCaller& c) {
    SCOPED_TRACE(c.Name);
    WrittenCases(c);
    StreamCases(c);
    RefusedCases(c);
}

} // namespace wendra::test
