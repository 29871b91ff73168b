/*
 * Gives access to data files in two ways: as numbered records of fixed length, read and written at
 * computed offsets, or as one read-only block of bytes that is mapped or held in memory. Record
 * numbers and byte positions both start at 1. Both ways open files through OpenRegularFile and
 * turn system errors into WendraError. A mapped file is registered with the SIGBUS guard for as
 * long as it is mapped, so a file cut short shows up in Damaged.
 */
#include "platform/record_file.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/internal/mapped_pages.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendra {

namespace {

// EISDIR and EINVAL are also the values OpenRegularFile sets for something that is not a regular
// file.
int OpenErrorNumber(int err) {
    switch (err) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kErrPermissionDenied;
    case EISDIR:
    case EINVAL: return kErrFileNotFound; // not a regular file: no data file of that name
    default: return kErrDeviceIo;
    }
}

// Opens `real` without waiting: a FIFO or a device in place of a data file would otherwise
// hold the program at open() until a writer came. Only a regular file is kept; anything else
// is closed again and -1 returned with errno EISDIR or EINVAL.
int OpenRegularFile(const std::string& real, int flags) {
    int fd = ::open(real.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        // Set after close(), which may change errno itself. If fstat failed, st is still zero and
        // the result is EINVAL.
        errno = folder ? EISDIR : EINVAL;
        return -1;
    }
    // Reads from a regular file never wait; the flag is dropped all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

RecordFile::RecordFile(std::string path, int fd, std::size_t recordLength)
    : path_(std::move(path)), fd_(fd), recordLength_(recordLength) {}

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<RecordFile> RecordFile::Open(const std::string& path, std::size_t recordLength, Mode mode) {
    std::string real = ResolvePath(path);
    int flags = mode == Mode::Read ? O_RDONLY : (O_RDWR | O_CREAT);
    int fd = OpenRegularFile(real, flags);
    if (fd < 0) {
        // Saved at once, because the folder checks below may overwrite errno.
        int err = errno;
        // open() reports ENOENT for a missing file and a missing folder alike; this tells them
        // apart, so the caller gets "path not found" for the folder.
        if (err == ENOENT && !DirectoryOf(real).empty() && !IsDirectory(DirectoryOf(real))) err = ENOTDIR;
        throw WendraError(OpenErrorNumber(err), path, "Cannot open " + path + ": " + std::strerror(err));
    }
    // A record length of 0 becomes 1, which keeps RecordCount from dividing by zero and makes each
    // byte a record.
    return std::unique_ptr<RecordFile>(new RecordFile(real, fd, recordLength == 0 ? 1 : recordLength));
}

std::int64_t RecordFile::RecordCount() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return 0;
    // An incomplete record at the end is not counted: 250 bytes with records of 100 give 2.
    return static_cast<std::int64_t>(st.st_size) / static_cast<std::int64_t>(recordLength_);
}

std::int64_t RecordFile::Size() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
}

// Record 3 of length 100 starts at byte offset 200. A shorter buffer receives the start of the
// record, and a longer one is zero after it. When the file ends early the result is false, but the
// bytes that were there stay in the buffer.
bool RecordFile::Read(std::int64_t n, std::span<std::uint8_t> out) const {
    std::fill(out.begin(), out.end(), 0);
    if (n < 1) return false;
    std::size_t want = std::min(out.size(), recordLength_);
    off_t offset = static_cast<off_t>(n - 1) * static_cast<off_t>(recordLength_);
    std::size_t got = 0;
    while (got < want) {
        ssize_t r = ::pread(fd_, out.data() + got, want - got, offset + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        // Zero means the end of the file; a negative result other than EINTR ends the read in the
        // same way.
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    return got == want;
}

void RecordFile::Write(std::int64_t n, std::span<const std::uint8_t> data) {
    if (n < 1) throw WendraError(kErrBadRecordNumber, path_, "Bad record number");
    // A whole record is written each time: shorter data is padded with zeros, longer data is cut.
    std::vector<std::uint8_t> rec(recordLength_, 0);
    std::memcpy(rec.data(), data.data(), std::min(data.size(), recordLength_));
    off_t offset = static_cast<off_t>(n - 1) * static_cast<off_t>(recordLength_);
    std::size_t done = 0;
    while (done < rec.size()) {
        ssize_t w = ::pwrite(fd_, rec.data() + done, rec.size() - done, offset + static_cast<off_t>(done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // EBADF is what pwrite reports for a descriptor opened only for reading, so it becomes
            // the file mode error.
            int number = errno == ENOSPC ? kErrDiskFull : (errno == EBADF ? kErrBadFileMode : kErrDeviceIo);
            throw WendraError(number, path_, "Cannot write " + path_ + ": " + std::strerror(errno));
        }
        done += static_cast<std::size_t>(w);
    }
}

std::unique_ptr<ByteFile> ByteFile::Open(const std::string& path) {
    std::string real = ResolvePath(path);
    int fd = OpenRegularFile(real, O_RDONLY);
    if (fd < 0) {
        int err = errno;
        throw WendraError(OpenErrorNumber(err), path, "Cannot open " + path + ": " + std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        throw WendraError(kErrDeviceIo, path, "Cannot read " + path);
    }
    // Mapped, not copied: a lookup reads a few records of files of many megabytes.
    std::unique_ptr<ByteFile> f(new ByteFile());
    f->path_ = real;
    f->size_ = static_cast<std::size_t>(st.st_size);
    // mmap refuses a length of zero, so an empty file is left unmapped and the destructor has
    // nothing to release.
    if (f->size_ > 0) {
        void* m = ::mmap(nullptr, f->size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (m == MAP_FAILED) {
            ::close(fd);
            throw WendraError(kErrDeviceIo, path, "Cannot read " + path);
        }
        f->map_ = m;
        f->data_ = static_cast<const std::uint8_t*>(m);
        // Registered before anyone can read the bytes. The mapping outlives the descriptor, which
        // is closed next.
        f->guard_ = internal::RegisterMapping(m, f->size_);
    }
    ::close(fd);
    return f;
}

std::unique_ptr<ByteFile> ByteFile::FromBytes(std::vector<std::uint8_t> bytes, std::string name) {
    std::unique_ptr<ByteFile> f(new ByteFile());
    f->path_ = std::move(name);
    f->owned_ = std::move(bytes);
    // Taken after the move, so that it points into the vector this object owns.
    f->data_ = f->owned_.data();
    f->size_ = f->owned_.size();
    return f;
}

ByteFile::~ByteFile() {
    if (!map_) return;
    // Unregistered while the range is still mapped: once it is released, another mapping could get
    // the same addresses and its faults would be credited to this slot.
    internal::UnregisterMapping(guard_);
    ::munmap(map_, size_);
}

bool ByteFile::Damaged() const { return internal::MappingDamaged(guard_); }

bool ByteFile::Read(std::int64_t pos, std::span<std::uint8_t> out) const {
    if (!Contains(pos, static_cast<std::int64_t>(out.size()))) return false;
    if (!out.empty()) std::memcpy(out.data(), data_ + (pos - 1), out.size());
    return true;
}

// The span points into the file's own bytes and is valid only while this object lives. An empty
// span means either a range outside the file or a length of 0.
std::span<const std::uint8_t> ByteFile::View(std::int64_t pos, std::int64_t length) const {
    if (!Contains(pos, length) || length == 0) return {};
    return {data_ + (pos - 1), static_cast<std::size_t>(length)};
}

} // namespace wendra
