#pragma once
// Plain file helpers: case-insensitive lookup, whole-file reads, atomic rewrites, and the check
// that a name built from data is a plain file name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

inline constexpr char kPathSeparator = '/';

enum class EntryKind { None, File, Directory, Other };

// The path of an existing file or directory whose name matches `path` ignoring letter case in
// its last component (installations often come in capitals). nullopt when none exists.
// `kind`, when given, receives what the path names.
std::optional<std::string> FindCaseInsensitive(const std::string& path, EntryKind* kind = nullptr);

// Drops what is kept of the listing of `path`'s directory, after this program has added,
// removed or renamed `path`.
void ForgetDirectoryListing(const std::string& path);

// `path` itself when it exists, else its case-insensitive match, else `path` unchanged.
std::string ResolvePath(const std::string& path);

bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);

// True for a name that can safely be appended to a directory: not empty, no separator, no
// "." or "..", no control characters.
bool IsPlainFileName(std::string_view name);

// Reads a whole file. Throws WendraError 53 when it does not exist.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);
std::string ReadTextFile(const std::string& path);
// The whole file, or nullopt when it cannot be opened (missing, unreadable) or read. Meant for
// optional files whose absence is normal, where an exception would be the common path.
std::optional<std::vector<std::uint8_t>> ReadWholeFileIfPresent(const std::string& path);

// Writes the bytes through the program's one output writer (platform/output_file.h): a file
// is replaced atomically with its permissions kept, a link's target is replaced, a pipe or a
// device is written as a stream. Throws WendraError on failure.
void WriteFileAtomically(const std::string& path, const void* data, std::size_t size);
inline void WriteFileAtomically(const std::string& path, const std::string& text) {
    WriteFileAtomically(path, text.data(), text.size());
}

// Directory part of a path, ending with the separator ("" for a bare name).
std::string DirectoryOf(const std::string& path);

} // namespace wendra
