#include "platform/output_file.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace wendra {

namespace {

std::mutex gHookLock;
OutputFaultHook gHook;

// Runs the fault hook before a system call: 0 lets the call run, anything else is the error
// number it fails with.
int Injected(const char* call) {
    std::lock_guard<std::mutex> lock(gHookLock);
    return gHook ? gHook(call) : 0;
}

int ErrorNumberOf(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return kErrDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return kErrPermissionDenied;
    case ENOENT:
    case ENOTDIR:
    case ELOOP: return kErrPathNotFound;
    default: return kErrDeviceIo;
    }
}

// The file a path finally names, links followed one by one (a dangling link gives the
// missing file it points to, which is then made). The last component is never resolved as a
// folder path, so a link to a folder gives that folder.
std::string FollowLinks(const std::string& path, int& err) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0) {
            err = errno;
            return {};
        }
        link.resize(static_cast<std::size_t>(n));
        current = !link.empty() && link[0] == kPathSeparator ? link : DirectoryOf(current) + link;
    }
    err = ELOOP;
    return {};
}

// Writes all of `size` bytes, again after an interrupted or partial write. 0 or the error.
int WriteAll(int fd, const char* p, std::size_t size) {
    while (size > 0) {
        if (int e = Injected("write")) return e;
        ssize_t w = ::write(fd, p, size);
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += w;
        size -= static_cast<std::size_t>(w);
    }
    return 0;
}

bool ProcessEnded(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// Removes the temporary files of `target` whose writers have ended: a killed save leaves its
// "<name>.tmp<pid>" behind, which nothing else would ever remove.
void RemoveStaleTemporaries(const std::string& target) {
    const std::string dir = DirectoryOf(target);
    const std::string name = target.substr(dir.size());
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        if (!IsTemporaryNameOf(name, e->d_name)) continue;
        const long pid = std::strtol(e->d_name + name.size() + 4, nullptr, 10);
        if (pid != ::getpid() && ProcessEnded(pid)) ::unlink((dir + e->d_name).c_str());
    }
    ::closedir(d);
}

} // namespace

bool IsTemporaryNameOf(std::string_view name, std::string_view candidate) {
    constexpr std::string_view kMark = ".tmp";
    if (name.empty() || candidate.size() <= name.size() + kMark.size()) return false;
    if (candidate.substr(0, name.size()) != name || candidate.substr(name.size(), kMark.size()) != kMark) return false;
    for (char c : candidate.substr(name.size() + kMark.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

void SetOutputFaultHook(OutputFaultHook hook) {
    std::lock_guard<std::mutex> lock(gHookLock);
    gHook = std::move(hook);
}

void OutputFile::Fail(int err, const std::string& what) {
    Discard();
    throw WendraError(ErrorNumberOf(err), path_, "Cannot write " + path_ + ": " + what);
}

OutputFile::OutputFile(const std::string& path) : path_(path) {
    if (path.empty()) throw WendraError(kErrBadFileName, path, "No file name was given for the output");
    if (path == "-") {
        std::fflush(stdout); // what the program printed before comes first
        fd_ = STDOUT_FILENO;
        ownFd_ = false;
        stream_ = true;
        return;
    }
    // What the path finally names decides. A pipe or a device is opened by the path itself,
    // which also reaches what /dev/stdout or a process substitution names (their links name no
    // file of the file system).
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode)) Fail(EISDIR, "it is a folder");
        if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
            // Opened without waiting, so that a pipe nobody reads does not hold the program.
            if (int e = Injected("open")) Fail(e, std::strerror(e));
            fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
            if (fd_ < 0) Fail(errno, errno == ENXIO ? "no program reads from it" : std::strerror(errno));
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
            stream_ = true;
            return;
        }
        if (!S_ISREG(st.st_mode)) Fail(EINVAL, "it is not a file that can be written");
    }
    // A regular file, or none yet: the file at the end of the links is replaced.
    int err = 0;
    const std::string target = FollowLinks(path, err);
    if (target.empty()) Fail(err, std::strerror(err));
    if (exists && ::access(target.c_str(), W_OK) != 0) Fail(errno, std::strerror(errno));
    const std::string dir = DirectoryOf(target);
    if (::access(dir.empty() ? "." : dir.c_str(), W_OK | X_OK) != 0)
        Fail(errno, std::string("its folder cannot be written (") + std::strerror(errno) + ")");

    RemoveStaleTemporaries(target);
    target_ = target;
    temp_ = target + ".tmp" + std::to_string(::getpid());
    // A name left by an earlier run of the same process number is removed (a link itself, not
    // what it points to); the new file is made afresh so that no link is followed.
    ::unlink(temp_.c_str());
    if (int e = Injected("open")) Fail(e, std::strerror(e));
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd_ < 0) {
        temp_.clear(); // not ours to remove
        Fail(errno, std::strerror(errno));
    }
    if (exists) {
        // The new file keeps the old one's permissions and, where this user may give it, owner.
        if (int e = Injected("fchmod")) Fail(e, std::strerror(e));
        if (::fchmod(fd_, st.st_mode & 07777) != 0) Fail(errno, std::strerror(errno));
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)!::fchown(fd_, st.st_uid, st.st_gid);
    }
}

OutputFile::~OutputFile() {
    if (!committed_) Discard();
}

void OutputFile::Discard() {
    if (fd_ >= 0 && ownFd_) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

void OutputFile::Write(const void* data, std::size_t size) {
    if (fd_ < 0) throw WendraError(kErrDeviceIo, path_, "Cannot write " + path_ + ": the file is closed");
    if (int e = WriteAll(fd_, static_cast<const char*>(data), size)) Fail(e, std::strerror(e));
}

void OutputFile::Commit() {
    if (committed_ || fd_ < 0) return;
    if (stream_) {
        if (ownFd_) {
            if (int e = Injected("close")) Fail(e, std::strerror(e));
            if (::close(fd_) != 0) {
                fd_ = -1;
                Fail(errno, std::strerror(errno));
            }
        }
        fd_ = -1;
        committed_ = true;
        return;
    }
    if (int e = Injected("fsync")) Fail(e, std::strerror(e));
    if (::fsync(fd_) != 0) Fail(errno, std::strerror(errno));
    if (int e = Injected("close")) Fail(e, std::strerror(e));
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) Fail(errno, std::strerror(errno));
    if (int e = Injected("rename")) Fail(e, std::strerror(e));
    if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno, std::strerror(errno));
    temp_.clear();
    committed_ = true;
    ForgetDirectoryListing(target_);
}

void WriteOutputFile(const std::string& path, const void* data, std::size_t size) {
    OutputFile out(path);
    out.Write(data, size);
    out.Commit();
}

void WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    WriteOutputFile(path, data, size);
}

} // namespace wendra
