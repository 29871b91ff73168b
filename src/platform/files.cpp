#include "platform/files.h"

#include "platform/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace wendra {

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string DirectoryOf(const std::string& path) {
    auto pos = path.rfind(kPathSeparator);
    return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

namespace {

EntryKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Directory;
    return EntryKind::Other;
}

EntryKind KindOfDirent(unsigned char type) {
    switch (type) {
    case DT_REG: return EntryKind::File;
    case DT_DIR: return EntryKind::Directory;
    case DT_UNKNOWN:
    case DT_LNK: return EntryKind::None; // followed by a stat when asked for
    default: return EntryKind::Other;
    }
}

// The names in a directory, read once and kept while the directory stays unchanged: the
// language list probes the data directory for a dozen folders and files at every start.
struct DirEntry {
    std::string Name;
    EntryKind Kind = EntryKind::None; // None when the directory did not say
};

// A hash of a name that ignores ASCII letter case.
std::uint64_t FoldedHash(const char* name) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char* p = name; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

struct DirListing {
    dev_t Device = 0;
    ino_t Inode = 0;
    timespec Changed{};
    timespec Checked{};            // when the directory was last seen unchanged (monotonic clock)
    std::vector<DirEntry> Entries; // in the order read
    std::vector<std::pair<std::uint64_t, std::uint32_t>> ByHash; // folded hash, entry; sorted

    void Add(const dirent& e) {
        ByHash.emplace_back(FoldedHash(e.d_name), static_cast<std::uint32_t>(Entries.size()));
        Entries.push_back(DirEntry{e.d_name, KindOfDirent(e.d_type)});
    }
    void Index() { std::sort(ByHash.begin(), ByHash.end()); }
    // The entry of exactly that name, else the first one read whose name matches ignoring case.
    std::optional<DirEntry> Find(const std::string& name) const {
        const std::uint64_t h = FoldedHash(name.c_str());
        auto first = std::lower_bound(ByHash.begin(), ByHash.end(), std::make_pair(h, std::uint32_t{0}));
        std::optional<DirEntry> found;
        for (auto it = first; it != ByHash.end() && it->first == h; ++it) {
            const DirEntry& e = Entries[it->second];
            if (e.Name == name) return e;
            if (!found && ::strcasecmp(e.Name.c_str(), name.c_str()) == 0) found = e;
        }
        return found;
    }
};

std::mutex gListingsLock;
std::unordered_map<std::string, DirListing> gListings;

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

timespec Now(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return now;
}

// A listing may be kept only when the directory changed over a second before it was read: a
// change in the same clock tick as the reading would leave its time as it was.
bool SettledSince(const timespec& changed) { return Now(CLOCK_REALTIME).tv_sec - changed.tv_sec > 1; }

// A listing checked against its directory less than this long ago answers for the names it has
// without a new check; a name it lacks is still tried on the file system, so a file made in
// the meantime is found under its own name.
constexpr std::int64_t kTrustNanoseconds = 1'000'000'000;

bool CheckedRecently(const timespec& checked) {
    timespec now = Now(CLOCK_MONOTONIC);
    std::int64_t ns =
        (static_cast<std::int64_t>(now.tv_sec) - checked.tv_sec) * 1'000'000'000 + (now.tv_nsec - checked.tv_nsec);
    return ns >= 0 && ns < kTrustNanoseconds;
}

// What a listing checked a moment ago says of a name: nullopt when there is no such listing,
// else its entry (an empty one when the listing lacks the name).
std::optional<std::optional<DirEntry>> FindInTrustedListing(const std::string& dir, const std::string& name) {
    std::lock_guard<std::mutex> lock(gListingsLock);
    auto it = gListings.find(dir);
    if (it == gListings.end() || !CheckedRecently(it->second.Checked)) return std::nullopt;
    return it->second.Find(name);
}

// Looks the name up in the directory's listing, checking the listing against the directory
// first and reading it again when the directory has changed.
std::optional<DirEntry> FindNameIgnoringCase(const std::string& dir, const std::string& name) {
    const char* dirPath = dir.empty() ? "." : dir.c_str();
    struct stat st {};
    if (::stat(dirPath, &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    {
        std::lock_guard<std::mutex> lock(gListingsLock);
        auto it = gListings.find(dir);
        if (it != gListings.end()) {
            DirListing& l = it->second;
            if (l.Device == st.st_dev && l.Inode == st.st_ino && SameTime(l.Changed, st.st_mtim)) {
                l.Checked = Now(CLOCK_MONOTONIC);
                return l.Find(name);
            }
            gListings.erase(it);
        }
    }
    DIR* d = ::opendir(dirPath);
    if (!d) return std::nullopt;
    if (!SettledSince(st.st_mtim)) {
        // A directory that is changing is searched, not kept.
        std::optional<DirEntry> found;
        while (dirent* e = ::readdir(d)) {
            if (::strcasecmp(e->d_name, name.c_str()) == 0) {
                found = DirEntry{e->d_name, KindOfDirent(e->d_type)};
                break;
            }
        }
        ::closedir(d);
        return found;
    }
    DirListing listing{st.st_dev, st.st_ino, st.st_mtim, Now(CLOCK_MONOTONIC), {}, {}};
    while (dirent* e = ::readdir(d)) listing.Add(*e);
    ::closedir(d);
    listing.Index();
    auto found = listing.Find(name);
    std::lock_guard<std::mutex> lock(gListingsLock);
    gListings[dir] = std::move(listing);
    return found;
}

} // namespace

void ForgetDirectoryListing(const std::string& path) {
    std::lock_guard<std::mutex> lock(gListingsLock);
    gListings.erase(DirectoryOf(path));
}

std::optional<std::string> FindCaseInsensitive(const std::string& path, EntryKind* kind) {
    if (kind) *kind = EntryKind::None;
    if (path.empty()) return std::nullopt;
    std::string dir = DirectoryOf(path);
    std::string name = path.substr(dir.size());
    struct stat st {};
    // A name that a listing checked a moment ago has is taken from it; any other name is
    // tried on the file system first, so that a file made since is found.
    std::optional<std::optional<DirEntry>> trusted;
    if (!name.empty()) trusted = FindInTrustedListing(dir, name);
    std::optional<DirEntry> found = trusted ? *trusted : std::nullopt;
    if (!found) {
        if (::stat(path.c_str(), &st) == 0) {
            if (kind) *kind = KindOfMode(st.st_mode);
            return path;
        }
        if (name.empty() || trusted) return std::nullopt;
        found = FindNameIgnoringCase(dir, name);
    }
    if (!found) return std::nullopt;
    std::string real = dir + found->Name;
    if (kind) {
        *kind = found->Kind;
        if (*kind == EntryKind::None) *kind = ::stat(real.c_str(), &st) == 0 ? KindOfMode(st.st_mode) : EntryKind::None;
    }
    return real;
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

enum class ReadResult { Done, Missing, Failed };

// Reads a whole file into `out` (bytes or a string). The file's size is taken first so that
// the bytes are read straight into place; a file that is longer than it said is read on to
// its end.
template <class Buffer> ReadResult TryReadWholeFileInto(const std::string& path, Buffer& out) {
    std::string real = ResolvePath(path);
    // Opened without waiting, so that a FIFO or a device of that name does not hold the
    // program; only a regular file is read.
    int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return ReadResult::Missing;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::Failed;
    }
    std::size_t expected = static_cast<std::size_t>(st.st_size);
    out.resize(expected + 1); // one byte more, so that the end shows without a second read
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) out.resize(out.size() * 2);
        ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(used);
    return ReadResult::Done;
}

template <class Buffer> void ReadWholeFileInto(const std::string& path, Buffer& out) {
    switch (TryReadWholeFileInto(path, out)) {
    case ReadResult::Done: return;
    case ReadResult::Missing: throw WendraError(kErrFileNotFound, path, "File not found: " + path);
    case ReadResult::Failed: throw WendraError(kErrDeviceIo, path, "Device I/O error: " + path);
    }
}

} // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    ReadWholeFileInto(path, bytes);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFileIfPresent(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (TryReadWholeFileInto(path, bytes) != ReadResult::Done) return std::nullopt;
    return bytes;
}

std::string ReadTextFile(const std::string& path) {
    std::string text;
    ReadWholeFileInto(path, text);
    return text;
}

} // namespace wendra
