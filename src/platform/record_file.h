#pragma once
// Fixed-length record files (record n, counted from 1, starts at byte (n - 1) * length) and
// byte-stream files read at a 1-based position. Every read is bounds-checked: a record or a
// range outside the file is reported to the caller, never read past the end.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace wendra {

class RecordFile {
public:
    enum class Mode { Read, ReadWrite };

    // Opens an existing file, or (ReadWrite) creates it. Throws WendraError 53/76 when missing.
    static std::unique_ptr<RecordFile> Open(const std::string& path, std::size_t recordLength, Mode mode);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    const std::string& Path() const { return path_; }
    std::size_t RecordLength() const { return recordLength_; }
    // Number of whole records in the file, and its size in bytes.
    std::int64_t RecordCount() const;
    std::int64_t Size() const;

    // Reads record n into `out` (RecordLength bytes). Bytes beyond the end of the file are
    // zero; returns false when the record is not wholly inside the file or n < 1.
    bool Read(std::int64_t n, std::span<std::uint8_t> out) const;
    // Rewrites record n, extending the file with zeros if needed. Throws WendraError.
    void Write(std::int64_t n, std::span<const std::uint8_t> data);

private:
    RecordFile(std::string path, int fd, std::size_t recordLength);
    std::string path_;
    int fd_;
    std::size_t recordLength_;
};

// A read-only byte stream, mapped into memory when opened. Positions are 1-based. When the file
// is cut short while mapped, reads of the lost part see zeros and Damaged() turns true, so the
// caller can report it; the process does not end on the signal such a read raises.
class ByteFile {
public:
    // Throws WendraError 53 when the file does not exist.
    static std::unique_ptr<ByteFile> Open(const std::string& path);
    // A file over bytes already in memory (tests, fuzzing).
    static std::unique_ptr<ByteFile> FromBytes(std::vector<std::uint8_t> bytes, std::string name = "");
    ~ByteFile();
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    const std::string& Path() const { return path_; }
    std::int64_t Size() const { return static_cast<std::int64_t>(size_); }
    // True when bytes pos .. pos + length - 1 (1-based) all lie inside the file.
    bool Contains(std::int64_t pos, std::int64_t length) const {
        return pos >= 1 && length >= 0 && pos - 1 + length <= Size();
    }
    // Copies `out.size()` bytes from 1-based `pos`; false (and nothing copied) when outside.
    bool Read(std::int64_t pos, std::span<std::uint8_t> out) const;
    // Direct view of the bytes at 1-based `pos`; empty span when outside.
    std::span<const std::uint8_t> View(std::int64_t pos, std::int64_t length) const;
    const std::uint8_t* Data() const { return data_; }
    // True once a read found the file shorter than when it was opened.
    bool Damaged() const;

private:
    ByteFile() = default;
    std::string path_;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    void* map_ = nullptr; // the mapping, when the bytes are a file's
    int guard_ = -1;      // its slot in the guard against files cut short
    std::vector<std::uint8_t> owned_;
};

// Little-endian helpers for the binary formats.
inline std::int16_t ReadInt16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }
inline std::int32_t ReadInt32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}
inline void WriteInt16(std::uint8_t* p, std::int16_t v) {
    p[0] = static_cast<std::uint8_t>(v & 0xff);
    p[1] = static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xff);
}
inline void WriteInt32(std::uint8_t* p, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xff);
}

} // namespace wendra
