/*
 * Packs small dictionaries as dictzip, StarDict, dictd and CSV and reads the results back byte by
 * byte. The helpers are small readers of their own, built on zlib and on fixed offsets, so a
 * mistake in a writer isn't mirrored by the reader that checks it. For StarDict and dictd the path
 * is the same: build the files from a list of entries, inflate the text, then cut each definition
 * out of it by the offset and size in the index. The remaining tests pin the sort order, the key
 * folding and the number coding on which such an index rests.
 */
#include "export/dictionary_formats.h"

#include "export/dictzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>

namespace wendra {
namespace {

// The casts matter where char is signed: a byte of 0x80 or more would otherwise spread its sign
// over the high bits. The bytes 34 12 give 0x1234. The caller must make sure that both bytes
// exist.
unsigned Little16(const std::string& s, std::size_t at) {
    return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8;
}

// High byte first, the opposite of the gzip fields: 00 00 01 2C gives 300.
std::uint32_t Big32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The whole member inflated as gzip, as gzip and zcat read it.
std::string Gunzip(const std::string& gz) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib accept a gzip wrapper only, and check its CRC and
    // length at the end. The zeroed z_stream selects zlib's default allocators.
    EXPECT_EQ(inflateInit2(&z, 16 + MAX_WBITS), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    z.avail_in = static_cast<uInt>(gz.size());
    std::string out;
    char buf[65536];
    int rc = Z_OK;
    // Anything but Z_OK ends the loop. Truncated input can't make it run forever, because inflate
    // returns Z_BUF_ERROR once it can make no progress; the check below then fails.
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buf, sizeof buf - z.avail_out);
    }
    EXPECT_EQ(rc, Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

// One chunk inflated alone from its offset, as a dictzip reader seeks to a definition.
std::string InflateChunk(const std::string& gz, std::size_t offset, std::size_t size) {
    z_stream z{};
    // Negative window bits mean raw deflate, without header or checksum. As the stream starts with
    // an empty window, a chunk that refers back to text of an earlier chunk fails to inflate.
    EXPECT_EQ(inflateInit2(&z, -MAX_WBITS), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data() + offset));
    z.avail_in = static_cast<uInt>(size);
    // One byte more than a chunk may hold, so that an overlong chunk comes out too long instead of
    // being cut to the right length.
    std::string out(kDictZipChunkLength + 1, '\0');
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_SYNC_FLUSH);
    // Z_OK is the usual result, since a chunk that stops at a flush has no final block.
    EXPECT_TRUE(rc == Z_OK || rc == Z_STREAM_END) << rc;
    out.resize(out.size() - z.avail_out);
    inflateEnd(&z);
    return out;
}

// Text that compresses poorly enough to need several chunks.
std::string NoisyText(std::size_t n) {
    // The fixed seed gives the same text in each run. Random letters out of 26 carry about 4.7
    // bits each, so deflate can't shrink them far.
    std::mt19937 rng(7);
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('a' + rng() % 26);
    return s;
}

TEST(DictZip, IsOneGzipMemberWithAChunkTableWhoseChunksInflateAlone) {
    // Three full chunks and a rest of 1000 bytes: four chunks, the last one short.
    const std::string text = NoisyText(3 * kDictZipChunkLength + 1000);
    const std::string gz = DictZip(text, "nl-en.dict");
    EXPECT_EQ(Gunzip(gz), text);

    ASSERT_EQ(gz.substr(0, 3), std::string("\x1f\x8b\x08"));
    ASSERT_EQ(gz[3] & 0x0c, 0x0c); // FEXTRA and FNAME
    // The fixed gzip header takes 10 bytes, then come the two bytes of XLEN and the extra field at
    // 12. The "RA" subfield spends 4 bytes on its id and length, so a length of xlen - 4 means
    // that it fills the field alone. With four chunks it holds 6 + 2 * 4 = 14 bytes, xlen is 18
    // and the file name starts at 30.
    const unsigned xlen = Little16(gz, 10);
    ASSERT_EQ(gz.substr(12, 2), "RA");
    EXPECT_EQ(Little16(gz, 14), xlen - 4);
    EXPECT_EQ(Little16(gz, 16), 1u); // version
    EXPECT_EQ(Little16(gz, 18), kDictZipChunkLength);
    const unsigned count = Little16(gz, 20);
    ASSERT_EQ(count, 4u);
    std::size_t offset = 12 + xlen;
    // The explicit length keeps the closing NUL in the comparison: ten characters and the
    // terminator.
    EXPECT_EQ(gz.substr(offset, 11), std::string("nl-en.dict\0", 11));
    offset += 11;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned size = Little16(gz, 22 + 2 * i);
        // substr stops at the end of the text, so the last round compares the remaining 1000
        // bytes.
        const std::string expected = text.substr(i * kDictZipChunkLength, kDictZipChunkLength);
        EXPECT_EQ(InflateChunk(gz, offset, size), expected) << "chunk " << i;
        // Each chunk, the last too, ends on the marker of a full flush: a reader inflates it
        // up to there and no further.
        EXPECT_EQ(gz.substr(offset + size - 4, 4), std::string("\0\0\xff\xff", 4)) << "chunk " << i;
        offset += size;
    }
    // Then the end of the stream (an empty last block), the CRC and the length.
    EXPECT_GT(gz.size(), offset + 8);
    EXPECT_LE(gz.size(), offset + 8 + 8);
}

// An empty text still has a chunk table with one entry, not zero, and without a name argument the
// FNAME bit stays clear.
TEST(DictZip, EmptyAndShortTextsAreOneChunk) {
    for (const std::string& text : {std::string(), std::string("hundo\n")}) {
        const std::string gz = DictZip(text);
        EXPECT_EQ(Gunzip(gz), text);
        EXPECT_EQ(Little16(gz, 20), 1u);
        EXPECT_EQ(gz[3] & 0x08, 0); // no name
    }
}

// "ABC" and "abc" are tested both ways round, because a sort needs exactly one of them to come
// first. "ĉ" starts with the byte 0xC4, which follows "z" only if bytes are compared as unsigned.
TEST(StarDictOrder, FoldsAsciiCaseAndBreaksTiesByBytes) {
    struct Case {
        const char *a, *b;
        bool before;
    } cases[] = {
        {"Abc", "abd", true},  {"abd", "Abc", false}, {"ABC", "abc", true}, // a tie goes by the bytes
        {"abc", "ABC", false}, {"ab", "abc", true},   {"z", "ĉ", true},     // non-ASCII after ASCII
        {"a b", "ab", true},
    };
    for (const Case& c : cases) EXPECT_EQ(StarDictBefore(c.a, c.b), c.before) << c.a << " / " << c.b;
}

// Offset and Size count bytes in the inflated text, not in the compressed file.
struct IdxRecord {
    std::string Word;
    std::uint32_t Offset, Size;
};

// A record is the word, a NUL and two four-byte numbers, so the next one starts 9 after the NUL.
// For "Domo" at 0 the NUL is at 4, the offset at 5, the size at 9 and the next record at 13.
std::vector<IdxRecord> ReadIdx(const std::string& idx) {
    std::vector<IdxRecord> out;
    for (std::size_t p = 0; p < idx.size();) {
        const std::size_t nul = idx.find('\0', p);
        out.push_back({idx.substr(p, nul - p), Big32(idx, nul + 1), Big32(idx, nul + 5)});
        p = nul + 9;
    }
    return out;
}

TEST(StarDict, IndexIsSortedAndPointsAtEachTextAndTheFormsAtTheirWord) {
    // The entries are out of order on purpose. "Ĉinio" and "HUNDO" among the forms of "Domo" must
    // disappear, as they are headwords themselves, the second one apart from its case.
    const std::vector<DictionaryEntry> entries = {
        {"hundo", "hundo (noun): dog\n", {"hundoj", "hundon", "hundo"}},
        {"Ĉinio", "Ĉinio: China\n", {}},
        {"Domo", "domo: house\n", {"domoj", "Ĉinio", "HUNDO"}}, // a word's own
        {std::string(300, 'x'), "too long a word\n", {}},
    };
    const StarDictFiles f = StarDictOf(entries, {"Wendra ES-EN", "line one\nline two", ""});
    const std::string dict = Gunzip(f.DictDz);
    const std::vector<IdxRecord> idx = ReadIdx(f.Idx);
    ASSERT_EQ(idx.size(), 3u); // the word of 300 bytes is left out
    EXPECT_EQ(idx[0].Word, "Domo");
    EXPECT_EQ(idx[1].Word, "hundo");
    EXPECT_EQ(idx[2].Word, "Ĉinio");
    for (const IdxRecord& r : idx) {
        const auto& e = *std::find_if(entries.begin(), entries.end(), [&](auto& x) { return x.Word == r.Word; });
        EXPECT_EQ(dict.substr(r.Offset, r.Size), e.Text);
    }
    // The forms, sorted, each with the number of its word in the index; the word itself is no form.
    std::vector<std::pair<std::string, std::uint32_t>> syn;
    for (std::size_t p = 0; p < f.Syn.size();) {
        const std::size_t nul = f.Syn.find('\0', p);
        syn.emplace_back(f.Syn.substr(p, nul - p), Big32(f.Syn, nul + 1));
        // A form carries one number instead of two, so the step is 5 and not 9.
        p = nul + 5;
    }
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {{"domoj", 0}, {"hundoj", 1}, {"hundon", 1}};
    EXPECT_EQ(syn, expected);
    EXPECT_NE(f.Ifo.find("wordcount=3\n"), std::string::npos) << f.Ifo;
    EXPECT_NE(f.Ifo.find("synwordcount=3\n"), std::string::npos);
    EXPECT_NE(f.Ifo.find("idxfilesize=" + std::to_string(f.Idx.size()) + "\n"), std::string::npos);
    // The .ifo file has one line per key, so a line break inside the description has to become a
    // tag.
    EXPECT_NE(f.Ifo.find("description=line one<br>line two\n"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(f.Ifo.rfind("StarDict's dict ifo file\n", 0), 0u);
}

// Punctuation is dropped, not replaced by a blank, so "e-mail" becomes "email". Capitals are
// folded outside ASCII too.
TEST(Dictd, KeysAreSmallLettersDigitsAndBlanks) {
    struct Case {
        const char *word, *key;
    } cases[] = {
        {"huis", "huis"},
        {"Adam's apple", "adams apple"},
        {"Ĉinio", "ĉinio"},
        {"ΑΘΗΝΑ", "αθηνα"},
        {"Москва", "москва"},
        {"e-mail 2", "email 2"},
        {"00-database-short", "00databaseshort"},
    };
    for (const Case& c : cases) EXPECT_EQ(DictdKey(c.word), c.key) << c.word;
}

// 1753 is 27 * 64 + 25, and the digits 27 and 25 are "b" and "Z". Zero still takes one digit, "A".
TEST(Dictd, NumbersAreBase64MostSignificantFirst) {
    EXPECT_EQ(DictdNumber(0), "A");
    EXPECT_EQ(DictdNumber(63), "/");
    EXPECT_EQ(DictdNumber(64), "BA");
    EXPECT_EQ(DictdNumber(1753), "bZ");
}

TEST(Dictd, IndexIsSortedByKeyAndFormsShareTheirWordsText) {
    const std::vector<DictionaryEntry> entries = {
        {"huis", "domo (noun): house\n", {"huizen", "Huis"}},
        {"Abessinië", "Abisenio: Abyssinia\nEtiopio: Ethiopia\n", {}},
    };
    const DictdFiles f = DictdOf(entries, {"Wendra NL-EN", "About it.", "https://example.org/"});
    const std::string dict = Gunzip(f.DictDz);
    std::vector<std::string> keys;
    std::map<std::string, std::string> texts;
    std::size_t p = 0;
    while (p < f.Index.size()) {
        const std::size_t end = f.Index.find('\n', p);
        const std::string line = f.Index.substr(p, end - p);
        p = end + 1;
        const std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
        // The reverse of DictdNumber: "bZ" gives 27, then 27 * 64 + 25 = 1753.
        auto number = [](const std::string& s) {
            const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            std::size_t v = 0;
            for (char c : s) v = v * 64 + alphabet.find(c);
            return v;
        };
        // The vector keeps the order and any duplicate keys of the index, both of which the map
        // would hide.
        keys.push_back(line.substr(0, t1));
        texts[keys.back()] = dict.substr(number(line.substr(t1 + 1, t2 - t1 - 1)), number(line.substr(t2 + 1)));
    }
    const std::vector<std::string> expected = {
        "00databaseinfo", "00databaseshort", "00databaseurl", "00databaseutf8", "abessinië", "huis", "huizen"};
    EXPECT_EQ(keys, expected); // "Huis" folds onto the word's own key: no second line
    EXPECT_EQ(texts["huis"], "huis\n   domo (noun): house\n");
    EXPECT_EQ(texts["huizen"], texts["huis"]);
    EXPECT_EQ(texts["abessinië"], "Abessinië\n   Abisenio: Abyssinia\n   Etiopio: Ethiopia\n");
    EXPECT_EQ(texts["00databaseshort"], "Wendra NL-EN\n");
}

// A comma, a quote, CR or LF calls for quotes, and a quote inside is doubled. Empty fields stay
// bare, and a line break inside a field is kept as it is although the record ends in CR LF.
TEST(Csv, QuotesOnlyWhatNeedsItAndEndsRecordsWithCrLf) {
    struct Case {
        std::vector<std::string> fields;
        const char* record;
    } cases[] = {
        {{"huis", "house"}, "huis,house\r\n"},
        {{"a,b", "c"}, "\"a,b\",c\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\r\n"},
        {{"", "x", ""}, ",x,\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvRecord(c.fields), c.record);
}

} // namespace
} // namespace wendra
