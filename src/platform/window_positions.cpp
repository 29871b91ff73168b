/*
 * Keeps each window's frame position and size in one small binary file that is read and rewritten
 * as a whole. Both entry points turn a record number into two byte offsets, one for the position
 * and one for the size, and convert the four stored floats byte by byte. Reading distrusts the
 * file: a missing, short or implausible value becomes 0 in the result and no error is raised.
 * Writing starts from the bytes already there, so the records of other windows survive, and then
 * replaces the file.
 */
#include "platform/window_positions.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/session.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace wendra {

namespace {

constexpr std::size_t kRecordLength = 8;
constexpr int kUnusedRecord = 8; // a record no window uses

std::string PositionFile(const Session& session) { return ResolvePath(session.ConfigFolder() + kWindowPositionsFile); }

float ReadSingle(const std::uint8_t* p) {
    // Built with shifts, so the bytes are taken as little-endian whatever the byte order of the
    // machine.
    std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

void WriteSingle(std::uint8_t* p, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xff);
}

// The stored edge when it lies strictly inside (0, limit), rounded; otherwise 0.
std::int32_t EdgeInside(float stored, int limit) {
    // NaN and infinities must go first, because lround has no defined result for them. With a
    // limit of 15360, a stored -15 or 15360 gives 0 and 1200.4 gives 1200.
    if (!std::isfinite(stored) || stored <= 0 || stored >= static_cast<float>(limit)) return 0;
    return static_cast<std::int32_t>(std::lround(stored));
}

} // namespace

bool HasPositionRecord(int n) { return n >= 1 && n <= kWindowPositionRecords && n != kUnusedRecord; }

WindowPosition ReadWindowPosition(Session& session, int n) {
    WindowPosition pos;
    if (!HasPositionRecord(n)) return pos;
    auto read = ReadWholeFileIfPresent(PositionFile(session));
    if (!read) return pos;
    const std::vector<std::uint8_t>& bytes = *read;
    // Record 9, for example, takes bytes 64 to 71, and its size record (9 - 1 + 21) * 8 = 232 to
    // 239.
    std::size_t offset = static_cast<std::size_t>(n - 1) * kRecordLength;
    if (bytes.size() < offset + kRecordLength) return pos;
    ScreenInfo screen = session.UI.Screen();
    pos.Left = EdgeInside(ReadSingle(&bytes[offset]), screen.WidthTwips);
    pos.Top = EdgeInside(ReadSingle(&bytes[offset + 4]), screen.HeightTwips);
    const std::size_t sizeOffset = static_cast<std::size_t>(n - 1 + kWindowPositionRecords) * kRecordLength;
    // A file that ends before the size record still yields the position read above.
    if (bytes.size() < sizeOffset + kRecordLength) return pos;
    // The limit is one higher than for the edges, so a window exactly as wide as the screen keeps
    // its width.
    const std::int32_t width = EdgeInside(ReadSingle(&bytes[sizeOffset]), screen.WidthTwips + 1);
    const std::int32_t height = EdgeInside(ReadSingle(&bytes[sizeOffset + 4]), screen.HeightTwips + 1);
    if (width > 0 && height > 0) {
        pos.Width = width;
        pos.Height = height;
    }
    return pos;
}

bool WriteWindowPosition(Session& session, int n, std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height) {
    if (!HasPositionRecord(n)) return false;
    std::string path = PositionFile(session);
    // A positions file that is there but cannot be read (no permission, a folder or a FIFO of
    // that name) is left alone: rewriting it would lose the other windows' records. A link to
    // one is read and its target rewritten.
    std::vector<std::uint8_t> bytes;
    if (FindCaseInsensitive(path)) {
        auto read = ReadWholeFileIfPresent(path);
        struct stat st {};
        // stat follows links, so a name that was found but gives ENOENT here leads to nothing; the
        // file is then started from empty bytes.
        const bool danglingLink = !read && ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
        if (!read && !danglingLink) return false;
        if (read) bytes = std::move(*read);
    }
    std::size_t offset = static_cast<std::size_t>(n - 1) * kRecordLength;
    // The gap is filled with zeros, which read back as 0, 0 for the records in between.
    if (bytes.size() < offset + kRecordLength) bytes.resize(offset + kRecordLength, 0);
    WriteSingle(&bytes[offset], static_cast<float>(left));
    WriteSingle(&bytes[offset + 4], static_cast<float>(top));
    // Without a usable size the stored size record stays as it was.
    if (width > 0 && height > 0) {
        const std::size_t sizeOffset = static_cast<std::size_t>(n - 1 + kWindowPositionRecords) * kRecordLength;
        if (bytes.size() < sizeOffset + kRecordLength) bytes.resize(sizeOffset + kRecordLength, 0);
        WriteSingle(&bytes[sizeOffset], static_cast<float>(width));
        WriteSingle(&bytes[sizeOffset + 4], static_cast<float>(height));
    }
    try {
        WriteFileAtomically(path, bytes.data(), bytes.size());
    } catch (const WendraError&) {
        return false;
    }
    return true;
}

} // namespace wendra
