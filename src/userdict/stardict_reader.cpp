/*
 * Turns the three parts of a StarDict dictionary into a list of words with one text each, or into
 * a reason for refusing it. ReadStarDict finds the parts by their shared base name, loads them
 * whole and inflates the text where needed; ParseStarDict then works on the contents alone. It
 * checks the .ifo first, because the width of the .idx records and the layout of the entries
 * depend on its values, and then walks the .idx record by record, cutting each definition out of
 * the text.
 */
#include "userdict/stardict_reader.h"

#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace wendra {

namespace {

constexpr std::string_view kIfoMagic = "StarDict's dict ifo file";
// The type letters whose field counts as a definition; fields of other types are passed over.
constexpr std::string_view kTextTypes = "mtxghl";
// A dictionary larger than this is not a word list one imports into a user dictionary.
constexpr std::uintmax_t kMaxFileBytes = 512u << 20;

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The path without the extension of a StarDict part.
std::string BaseOf(const std::string& path) {
    // Takes off one extension at most: "a/b.dict.dz" gives "a/b", and a path with none of these
    // endings is taken as the base itself.
    for (std::string_view ext : {".ifo", ".idx", ".dict.dz", ".dict", ".syn"})
        if (EndsWith(path, ext)) return path.substr(0, path.size() - ext.size());
    return path;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The size is judged before the buffer is made, so an oversized file costs no memory. To the
    // callers a missing, oversized and unreadable file look the same.
    if (ec || size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

// A gzip file (dictzip is one) inflated whole; nullopt when it is not one.
std::optional<std::string> Gunzip(const std::string& gz) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib accept a gzip header and no other.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    // The cast keeps the whole size, because the input comes from ReadWhole and is at most 512
    // MiB.
    z.avail_in = static_cast<uInt>(gz.size());
    std::string out;
    char buf[1 << 16];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buf, sizeof buf - z.avail_out);
        // A small file can inflate to a huge one, so the limit is applied to the output too. Any
        // code but Z_OK ends the loop, and the test for Z_STREAM_END then refuses the text.
        if (out.size() > kMaxFileBytes) rc = Z_MEM_ERROR;
    }
    inflateEnd(&z);
    // Input that is cut short or damaged ends the loop with another code, so a partial text is not
    // returned.
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

std::map<std::string, std::string> IfoValues(const std::string& ifo) {
    std::map<std::string, std::string> values;
    // Starting at the first line break skips the magic line. In the loop `pos` is the break before
    // the line being read. Lines without '=' are ignored, and the last of several equal keys
    // counts.
    std::size_t pos = ifo.find('\n');
    while (pos != std::string::npos && pos < ifo.size()) {
        const std::size_t end = ifo.find('\n', pos + 1);
        std::string line = ifo.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const std::size_t eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
        pos = end;
    }
    return values;
}

std::optional<std::uint64_t> Number(const std::map<std::string, std::string>& values, const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    std::uint64_t v = 0;
    const std::string& s = it->second;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole value must be digits that fit 64 bits: "12" is read, while "12 ", "-1" and an
    // empty value are not.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// The bytes 00 00 01 02 give 258. The caller must make sure that `bytes` bytes lie within the
// string from `at`.
std::uint64_t BigEndian(const std::string& s, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// The first text field of an entry without sametypesequence: type letters, each followed by
// a text ended by NUL (small letters) or a 32-bit size and data (capitals).
std::optional<std::string> FirstTextField(std::string_view data) {
    std::size_t p = 0;
    while (p < data.size()) {
        const char type = data[p++];
        if (type >= 'a' && type <= 'z') {
            const std::size_t nul = data.find('\0', p);
            const std::string_view text = data.substr(p, nul == std::string_view::npos ? data.size() - p : nul - p);
            if (kTextTypes.find(type) != std::string_view::npos) return std::string(text);
            // Steps over a field that is not a definition, together with its NUL. If the NUL was
            // lacking, the field took the rest of the data and the loop ends.
            p += text.size() + 1;
        } else if (type >= 'A' && type <= 'Z') {
            if (p + 4 > data.size()) return std::nullopt;
            const std::uint64_t size = BigEndian(std::string(data.substr(p, 4)), 0, 4);
            // A size that leads past the end also ends the loop, and the entry has no text.
            p += 4 + size;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

bool IsStarDictPath(const std::string& path) {
    // A plain .dict is not taken here, although BaseOf would strip that extension.
    return EndsWith(path, ".ifo") || EndsWith(path, ".idx") || EndsWith(path, ".dict.dz");
}

StarDictRead ReadStarDict(const std::string& path) {
    StarDictRead r;
    const std::string base = BaseOf(path);
    const auto ifo = ReadWhole(base + ".ifo");
    if (!ifo) {
        r.Refusal = base + ".ifo is not the .ifo file of a StarDict dictionary";
        return r;
    }
    const auto idx = ReadWhole(base + ".idx");
    if (!idx) {
        r.Refusal = base + ".idx is missing or not of the size its .ifo gives";
        return r;
    }
    // The plain .dict goes first; the packed one is read only when that gives nothing.
    std::optional<std::string> dict = ReadWhole(base + ".dict");
    if (!dict) {
        const auto dz = ReadWhole(base + ".dict.dz");
        if (dz) dict = Gunzip(*dz);
    }
    if (!dict) {
        r.Refusal = base + ".dict.dz (or .dict) is missing or damaged";
        return r;
    }
    return ParseStarDict(*ifo, *idx, *dict, base);
}

StarDictRead ParseStarDict(const std::string& ifo, const std::string& idx, const std::string& dict,
                           const std::string& base) {
    StarDictRead r;
    if (ifo.compare(0, kIfoMagic.size(), kIfoMagic) != 0) {
        r.Refusal = base + ".ifo is not the .ifo file of a StarDict dictionary";
        return r;
    }
    const auto values = IfoValues(ifo);
    const auto wordCount = Number(values, "wordcount");
    const auto idxSize = Number(values, "idxfilesize");
    // Without idxoffsetbits the offsets have 32 bits. A key that is present must say 32 or 64, as
    // another width would put every later field in the wrong place.
    const auto offsetBits = values.count("idxoffsetbits") ? Number(values, "idxoffsetbits") : std::uint64_t{32};
    if (!wordCount || !idxSize || !offsetBits || (*offsetBits != 32 && *offsetBits != 64)) {
        r.Refusal = base + ".ifo lacks a valid wordcount, idxfilesize or idxoffsetbits";
        return r;
    }
    if (idx.size() != *idxSize) {
        r.Refusal = base + ".idx is missing or not of the size its .ifo gives";
        return r;
    }
    const std::string types = values.count("sametypesequence") ? values.at("sametypesequence") : std::string();
    const int offsetBytes = *offsetBits == 64 ? 8 : 4;
    for (std::size_t p = 0; p < idx.size();) {
        const std::size_t nul = idx.find('\0', p);
        // A record is the word, a NUL, the offset and a 32-bit size. With 32-bit offsets "kato"
        // takes 4 + 1 + 4 + 4 = 13 bytes. This check must come before the BigEndian calls, which
        // do not look at the length.
        if (nul == std::string::npos || nul + 1 + offsetBytes + 4 > idx.size()) {
            r.Refusal = base + ".idx ends inside a record";
            return r;
        }
        const std::uint64_t offset = BigEndian(idx, nul + 1, offsetBytes);
        const std::uint64_t size = BigEndian(idx, nul + 1 + static_cast<std::size_t>(offsetBytes), 4);
        // Compared by subtraction because offset + size could wrap with a 64-bit offset. The first
        // half of the test keeps the subtraction from going below zero.
        if (offset > dict.size() || size > dict.size() - offset) {
            r.Refusal = base + ".idx points outside the .dict at the word \"" + idx.substr(p, nul - p) + "\"";
            return r;
        }
        const std::string_view data = std::string_view(dict).substr(offset, size);
        std::optional<std::string> text;
        if (types.empty()) {
            text = FirstTextField(data);
        } else if (kTextTypes.find(types[0]) != std::string::npos) {
            // The first field; with more than one field it ends at its NUL.
            const std::size_t end = types.size() > 1 ? data.find('\0') : std::string_view::npos;
            text = std::string(data.substr(0, end));
        }
        // An entry without a text field still gives a word, with an empty definition, so that the
        // count below comes out right.
        r.Words.push_back({idx.substr(p, nul - p), text.value_or(std::string())});
        p = nul + 1 + static_cast<std::size_t>(offsetBytes) + 4;
    }
    // Success shows in an empty Refusal, not in the words: an empty .idx with both counts 0 is
    // read without error and gives none.
    if (r.Words.size() != *wordCount) {
        r.Words.clear();
        r.Refusal = base + ".idx holds another number of words than its .ifo gives";
    }
    return r;
}

} // namespace wendra
