#include "export/dictzip.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace wendra {

namespace {

constexpr unsigned char kFlagExtra = 0x04;
constexpr unsigned char kFlagName = 0x08;
constexpr unsigned char kOsUnix = 3;
constexpr unsigned char kBestCompression = 2; // the XFL byte for level 9
// The extra field is at most 65535 bytes: 4 for its subfield header, 6 for the version, the
// chunk length and the count, two for each chunk.
constexpr std::size_t kMaxChunks = (65535 - 10) / 2;

void PutLittle16(std::string& out, std::size_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

void PutLittle32(std::string& out, std::uint32_t v) {
    PutLittle16(out, v & 0xffff);
    PutLittle16(out, v >> 16);
}

// Runs deflate with `flush` until it has taken all its input and given all its output.
std::size_t DeflateAll(z_stream& z, int flush, std::vector<unsigned char>& buffer, std::string& out) {
    std::size_t produced = 0;
    int rc = Z_OK;
    do {
        z.next_out = buffer.data();
        z.avail_out = static_cast<uInt>(buffer.size());
        rc = deflate(&z, flush);
        if (rc == Z_STREAM_ERROR) throw std::runtime_error("zlib failed while compressing");
        const std::size_t n = buffer.size() - z.avail_out;
        out.append(reinterpret_cast<const char*>(buffer.data()), n);
        produced += n;
    } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    return produced;
}

// Deflates the chunks one after the other through one stream, each ended by a full flush (so
// that each starts afresh and ends on a byte boundary); the compressed size of each goes to
// `sizes`. The end of the stream comes after the last chunk, outside the table, as the
// readers expect: they inflate a chunk up to its flush and no further.
std::string DeflateChunks(std::string_view text, std::vector<std::size_t>& sizes) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib could not start the compression");
    std::string out;
    std::vector<unsigned char> buffer(deflateBound(&z, kDictZipChunkLength) + 64);
    try {
        std::size_t pos = 0;
        do {
            const std::size_t n = std::min(kDictZipChunkLength, text.size() - pos);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data() + pos));
            z.avail_in = static_cast<uInt>(n);
            sizes.push_back(DeflateAll(z, Z_FULL_FLUSH, buffer, out));
            pos += n;
        } while (pos < text.size());
        DeflateAll(z, Z_FINISH, buffer, out);
    } catch (...) {
        deflateEnd(&z);
        throw;
    }
    deflateEnd(&z);
    return out;
}

} // namespace

std::string DictZip(std::string_view text, std::string_view name, std::uint32_t mtime) {
    const std::size_t chunks = text.empty() ? 1 : (text.size() + kDictZipChunkLength - 1) / kDictZipChunkLength;
    if (chunks > kMaxChunks) throw std::length_error("the text is too long for one dictzip file");
    std::vector<std::size_t> sizes;
    const std::string body = DeflateChunks(text, sizes);
    for (std::size_t s : sizes)
        if (s > 0xffff) throw std::length_error("a dictzip chunk did not compress into 64 KiB");

    std::string out = {'\x1f', '\x8b', '\x08'};
    out += static_cast<char>(kFlagExtra | (name.empty() ? 0 : kFlagName));
    PutLittle32(out, mtime);
    out += static_cast<char>(kBestCompression);
    out += static_cast<char>(kOsUnix);
    const std::size_t subfieldLength = 6 + 2 * sizes.size();
    PutLittle16(out, 4 + subfieldLength);
    out += "RA";
    PutLittle16(out, subfieldLength);
    PutLittle16(out, 1); // version
    PutLittle16(out, kDictZipChunkLength);
    PutLittle16(out, sizes.size());
    for (std::size_t s : sizes) PutLittle16(out, s);
    if (!name.empty()) {
        out += name;
        out += '\0';
    }
    out += body;
    const uLong crc =
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    PutLittle32(out, static_cast<std::uint32_t>(crc));
    PutLittle32(out, static_cast<std::uint32_t>(text.size() & 0xffffffffu));
    return out;
}

} // namespace wendra
