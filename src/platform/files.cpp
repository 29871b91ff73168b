#include "platform/files.h"

#include "platform/errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendra {

bool IsRegularFile(const std::string& path) {
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string DirectoryOf(const std::string& path) {
    auto pos = path.rfind(kPathSeparator);
    return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::optional<std::string> FindCaseInsensitive(const std::string& path) {
    struct stat st{};
    if (path.empty()) return std::nullopt;
    if (::stat(path.c_str(), &st) == 0) return path;
    std::string dir = DirectoryOf(path);
    std::string name = path.substr(dir.size());
    if (name.empty()) return std::nullopt;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = dir + e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

std::string ResolvePath(const std::string& path) {
    auto found = FindCaseInsensitive(path);
    return found ? *found : path;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

namespace {

// Reads a whole file into `out` (bytes or a string). The file's size is taken first so that
// the bytes are read straight into place; a file that is longer than it said is read on to
// its end.
template <class Buffer> void ReadWholeFileInto(const std::string& path, Buffer& out) {
    std::string real = ResolvePath(path);
    int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw WendraError(kErrFileNotFound, path, "File not found: " + path);
    struct stat st{};
    std::size_t expected = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    out.resize(expected + 1); // one byte more, so that the end shows without a second read
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) out.resize(out.size() * 2);
        ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            throw WendraError(kErrDeviceIo, path, "Device I/O error: " + path);
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(used);
}

} // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    ReadWholeFileInto(path, bytes);
    return bytes;
}

std::string ReadTextFile(const std::string& path) {
    std::string text;
    ReadWholeFileInto(path, text);
    return text;
}

void WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        int number = errno == ENOENT ? kErrPathNotFound : kErrPermissionDenied;
        throw WendraError(number, path, "Cannot write " + path + ": " + std::strerror(errno));
    }
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw WendraError(err == ENOSPC ? kErrDiskFull : kErrDeviceIo, path,
                              "Cannot write " + path + ": " + std::strerror(err));
        }
        p += w;
        left -= static_cast<std::size_t>(w);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        throw WendraError(kErrDeviceIo, path, "Cannot write " + path);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw WendraError(kErrPermissionDenied, path, "Cannot replace " + path + ": " + std::strerror(err));
    }
}

} // namespace wendra
