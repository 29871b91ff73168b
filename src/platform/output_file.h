#pragma once
// The one way the program writes an output file: exported lists, pictures, practice and error
// files, the user-dictionary export, window positions and course indexes.
//
// What the path names decides how it is written:
//   - a regular file, or no file yet: the bytes go to a temporary file beside it
//     (<name>.tmp<pid>), which is flushed and renamed over it, so that a kill or a failure at
//     any moment leaves the old file or the new one whole; the old file's permission bits (and
//     owner, where allowed) are kept;
//   - a symbolic link: the file it points to is written as above and the link stays a link;
//   - a pipe, a terminal or another character device: written as a stream, never replaced;
//   - "-": standard output, as a stream;
//   - a folder (or a link to one), a block device, a socket, a file the user may not write, a
//     folder that cannot be written or does not exist, and an empty path are refused with a
//     WendraError whose text names the path and the reason.
// Temporary files that an earlier, killed writer of the same file left behind are recognised
// by their name and removed.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace wendra {

class OutputFile {
public:
    // Opens `path` for writing as described above. Throws WendraError when it cannot be.
    explicit OutputFile(const std::string& path);
    // Without Commit the temporary file is removed and the old file stays as it was.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(const void* data, std::size_t size);
    void Write(std::string_view text) { Write(text.data(), text.size()); }
    // Finishes the file: a replaced file is flushed to the disk and renamed into place.
    void Commit();

    // True when the output is written as a stream (standard output, a pipe, a device).
    bool IsStream() const { return stream_; }
    // The path as given.
    const std::string& Path() const { return path_; }

private:
    [[noreturn]] void Fail(int err, const std::string& what);
    void Discard();

    std::string path_;   // as given
    std::string target_; // the file replaced (a link's target), "" for a stream
    std::string temp_;   // the temporary file beside `target_`
    int fd_ = -1;
    bool stream_ = false;
    bool ownFd_ = true; // false for standard output, which is not closed
    bool committed_ = false;
};

// Writes `size` bytes to `path` through an OutputFile. Throws WendraError on failure.
void WriteOutputFile(const std::string& path, const void* data, std::size_t size);
inline void WriteOutputFile(const std::string& path, std::string_view text) {
    WriteOutputFile(path, text.data(), text.size());
}

// The temporary file names that writers of `path` use: "<name>.tmp<number>".
bool IsTemporaryNameOf(std::string_view name, std::string_view candidate);

// Fault injection for the tests: when set, it is called before each system call of a save
// with the call's name ("open", "write", "fsync", "fchmod", "close", "rename"); a non-zero
// result makes the call fail with that error number. It may also end the process there.
using OutputFaultHook = std::function<int(const char* call)>;
void SetOutputFaultHook(OutputFaultHook hook);

} // namespace wendra
