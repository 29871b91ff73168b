/*
 * Turns raw bytes of the dictionary files into records, texts and search keys, and finds records
 * by key. A search builds a key with MakeSearchKey, then reads candidate records through
 * RecordText, which follows a record's position and length into the text file, and orders them
 * with CompareKeyToRecord. Both searches rely on the records being sorted in exactly that byte
 * order. SearchFences is the one piece of kept state: it counts the searches on a file and later
 * narrows them from memory.
 */
#include "data/dictionary_files.h"

#include "platform/errors.h"
#include "platform/record_file.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace wendra {

namespace {

[[noreturn]] void ThrowOutside(const ByteFile& file, const std::string& what) {
    throw WendraError(kErrInputPastEnd, file.Path(), what + " lies outside " + file.Path());
}

// Record n starts at 1-based byte (n - 1) * length + 1, so record 3 of 10 bytes starts at 21.
// Numbers below 1 are refused before a position is computed, and since no record length is 0, an
// empty view can only mean outside the file.
std::span<const std::uint8_t> RecordBytes(const ByteFile& file, std::size_t recordLength, std::int64_t n) {
    auto length = static_cast<std::int64_t>(recordLength);
    std::span<const std::uint8_t> bytes =
        n >= 1 ? file.View((n - 1) * length + 1, length) : std::span<const std::uint8_t>();
    if (bytes.empty()) ThrowOutside(file, "Record " + std::to_string(n));
    return bytes;
}

} // namespace

EntryRecord DecodeEntryRecord(const std::uint8_t* bytes) {
    return {ReadInt32(bytes), ReadInt32(bytes + 4), bytes[8], bytes[9]};
}

// The one-byte word length sits between the two integers, so the first pointer is at offset 5 and
// not 8. The braces fill the struct by position: its field order must stay that of the record.
IndexRecord DecodeIndexRecord(const std::uint8_t* bytes) {
    return {ReadInt32(bytes), bytes[4], ReadInt32(bytes + 5), bytes[9]};
}

TranscriptionRecord DecodeTranscriptionRecord(const std::uint8_t* bytes) { return {ReadInt32(bytes), bytes[4]}; }

void EncodeEntryRecord(const EntryRecord& record, std::uint8_t* bytes) {
    WriteInt32(bytes, record.HeadwordPos);
    WriteInt32(bytes + 4, record.TranslationPos);
    bytes[8] = record.HeadwordLen;
    bytes[9] = record.TranslationLen;
}

void EncodeIndexRecord(const IndexRecord& record, std::uint8_t* bytes) {
    WriteInt32(bytes, record.WordPos);
    bytes[4] = record.WordLen;
    WriteInt32(bytes + 5, record.FirstPointer);
    bytes[9] = record.PointerCount;
}

void EncodeTranscriptionRecord(const TranscriptionRecord& record, std::uint8_t* bytes) {
    WriteInt32(bytes, record.TextPos);
    bytes[4] = record.TextLen;
}

// The fill comes first, so whatever a short text leaves unwritten is already blank. The cut to 60
// characters keeps AppendStoredText, which checks no bounds, inside the 120 bytes.
SearchKey MakeSearchKey(std::span<const CharNum> text) {
    SearchKey key;
    key.fill(kKeyPad);
    std::size_t n = std::min(text.size(), kKeyChars);
    AppendStoredText(text.first(n), key.data());
    return key;
}

SearchKey MakeSearchKey(std::span<const std::uint8_t> storedText) {
    SearchKey key;
    key.fill(kKeyPad);
    std::size_t n = std::min(storedText.size(), kKeyLength);
    // An empty span may hold a null pointer, which memcpy must not be given even for 0 bytes.
    if (n > 0) std::memcpy(key.data(), storedText.data(), n);
    return key;
}

int CompareKeyToRecord(const SearchKey& key, std::span<const std::uint8_t> recordText) {
    std::size_t n = std::min(recordText.size(), kKeyLength);
    if (n > 0) {
        // The record is the left operand here, so the sign is turned round: a record below the key
        // means the key sorts after it.
        int c = std::memcmp(recordText.data(), key.data(), n);
        if (c != 0) return c < 0 ? 1 : -1;
    }
    // The record text is padded with blanks from here on: the rest of the key against blanks,
    // many bytes at a time.
    static const SearchKey kPadding = [] {
        SearchKey k;
        k.fill(kKeyPad);
        return k;
    }();
    if (n >= kKeyLength) return 0;
    // With the record text used up, the rest of the key decides. A next key byte of 0x41 beats the
    // blank 0x20 and gives 1, one of 0x05 gives -1, and a key that is blank from here on is equal.
    const int c = std::memcmp(key.data() + n, kPadding.data(), kKeyLength - n);
    return c == 0 ? 0 : (c > 0 ? 1 : -1);
}

// The caller provides two bytes of room per character. Low byte first also shapes the key order:
// 0x0141 is stored as 41 01 and sorts before 0x0042, stored as 42 00.
void AppendStoredText(std::span<const CharNum> text, std::uint8_t* out) {
    for (CharNum c : text) {
        auto u = static_cast<std::uint16_t>(c);
        *out++ = static_cast<std::uint8_t>(u & 0xff);
        *out++ = static_cast<std::uint8_t>(u >> 8);
    }
}

CharText StoredToNumbers(std::span<const std::uint8_t> stored) {
    CharText out;
    StoredToNumbers(stored, out);
    return out;
}

void StoredToNumbers(std::span<const std::uint8_t> stored, CharText& out) {
    // An odd last byte is dropped: 5 stored bytes give 2 numbers.
    out.resize(stored.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<CharNum>(stored[2 * i] | (stored[2 * i + 1] << 8));
}

// The extension is matched exactly, dot included, and an unknown one gives 0 like a text file.
std::size_t RecordLengthOf(std::string_view extension) {
    if (extension == kExtEntries) return kEntryRecordLength;
    if (extension == kExtIndex) return kIndexRecordLength;
    if (extension == kExtPointers) return kPointerRecordLength;
    if (extension == kExtTranscriptions) return kTranscriptionRecordLength;
    return 0;
}

bool HasWholeRecords(const ByteFile& file, std::string_view extension) {
    const auto length = static_cast<std::int64_t>(RecordLengthOf(extension));
    // Leaving here for length 0 also keeps the remainder below from dividing by zero.
    if (length == 0) return true;
    if (file.Size() % length != 0) return false;
    // An empty index, pointer or transcription file passes with 0 records, but an empty entry file
    // does not.
    return extension != kExtEntries || file.Size() >= length;
}

// The division drops a partial last record: 25 bytes of 10-byte records count as 2. The record
// length must not be 0.
std::int64_t RecordCountOf(const ByteFile& file, std::size_t recordLength) {
    return file.Size() / static_cast<std::int64_t>(recordLength);
}

EntryRecord ReadEntryRecord(const ByteFile& vo0, std::int64_t n) {
    return DecodeEntryRecord(RecordBytes(vo0, kEntryRecordLength, n).data());
}

IndexRecord ReadIndexRecord(const ByteFile& es0, std::int64_t n) {
    return DecodeIndexRecord(RecordBytes(es0, kIndexRecordLength, n).data());
}

// Reads the record only, so a caller can learn where a word lies without touching the text file.
StoredWordPlace ReadWordPlace(const ByteFile& records, std::int64_t n, bool entries) {
    if (entries) {
        const EntryRecord e = ReadEntryRecord(records, n);
        return {e.HeadwordPos, e.HeadwordLen};
    }
    const IndexRecord w = ReadIndexRecord(records, n);
    return {w.WordPos, w.WordLen};
}

std::int32_t ReadPointerRecord(const ByteFile& es2, std::int64_t n) {
    return ReadInt32(RecordBytes(es2, kPointerRecordLength, n).data());
}

TranscriptionRecord ReadTranscriptionRecord(const ByteFile& tr0, std::int64_t n) {
    return DecodeTranscriptionRecord(RecordBytes(tr0, kTranscriptionRecordLength, n).data());
}

std::span<const std::uint8_t> ReadStoredText(const ByteFile& texts, std::int32_t pos, int length) {
    // A text of length 0 is valid whatever its position says, so the position is not checked. This
    // also leaves an empty view below with one meaning, outside the file.
    if (length <= 0) return {};
    std::span<const std::uint8_t> bytes = texts.View(pos, 2 * static_cast<std::int64_t>(length));
    if (bytes.empty()) ThrowOutside(texts, "A text at position " + std::to_string(pos));
    return bytes;
}

std::span<const std::uint8_t> RecordText(const ByteFile& records, const ByteFile& texts, SearchedFile kind,
                                         std::int64_t n) {
    if (kind == SearchedFile::Entries) {
        EntryRecord e = ReadEntryRecord(records, n);
        return ReadStoredText(texts, e.HeadwordPos, e.HeadwordLen);
    }
    IndexRecord w = ReadIndexRecord(records, n);
    return ReadStoredText(texts, w.WordPos, w.WordLen);
}

namespace {

// The first eight bytes of a key as a number that orders as the bytes do.
std::uint64_t KeyPrefix(const SearchKey& key) {
    std::uint64_t v = 0;
    // The first byte ends up highest, so comparing two numbers gives the same order as memcmp on
    // those eight bytes, the first four characters.
    for (std::size_t i = 0; i < 8; ++i) v = v << 8 | key[i];
    return v;
}

} // namespace

// Reads one record in 32. For records 1 to 1000 that makes 999 / 32 + 1 = 32 fences, at 1, 33 and
// so on up to 993.
void SearchFences::Build(const ByteFile& records, const ByteFile& texts, SearchedFile kind, std::int64_t first,
                         std::int64_t last) {
    keys_.clear();
    keys_.reserve(static_cast<std::size_t>((last - first) / kFenceStep + 1));
    for (std::int64_t r = first; r <= last; r += kFenceStep)
        keys_.push_back(MakeSearchKey(RecordText(records, texts, kind, r)));
    prefixes_.clear();
    prefixes_.reserve(keys_.size());
    for (const SearchKey& k : keys_) prefixes_.push_back(KeyPrefix(k));
    // Set last: if a read above throws, the fences stay unbuilt, and a later search starts again
    // from cleared lists.
    built_ = true;
}

std::pair<std::int64_t, std::int64_t> SearchFences::Range(const ByteFile& records, const ByteFile& texts,
                                                          SearchedFile kind, const SearchKey& key) {
    const bool entries = kind == SearchedFile::Entries;
    const std::int64_t first = entries ? 2 : 1;
    const std::int64_t last = RecordCountOf(records, entries ? kEntryRecordLength : kIndexRecordLength);
    // The record file's address alone tells whose fences these are, so they must be dropped
    // together with that file. Another file resets the keys and the search count.
    if (file_ != &records) {
        *this = {};
        file_ = &records;
    }
    if (!built_) {
        // The first 15 searches get the whole file and the 16th builds. A file whose first and
        // last record numbers differ by less than 128 never gets fences.
        if (++searches_ < kFenceAfterSearches || last - first < 4 * kFenceStep) return {first, last};
        Build(records, texts, kind, first, last);
    }
    // The last fence whose key does not sort after the key: the key lies from it to the next.
    // The prefixes decide but among fences that share the key's first eight bytes.
    const std::uint64_t prefix = KeyPrefix(key);
    // When no fence shares the prefix, both bounds meet at the first fence with a larger one, and
    // the key comparison below runs over an empty range and returns that place.
    const auto tiesFrom = std::lower_bound(prefixes_.begin(), prefixes_.end(), prefix);
    const auto tiesTo = std::upper_bound(tiesFrom, prefixes_.end(), prefix);
    const auto keysFrom = keys_.begin() + (tiesFrom - prefixes_.begin());
    const auto keysTo = keys_.begin() + (tiesTo - prefixes_.begin());
    auto after = std::upper_bound(keysFrom, keysTo, key, [](const SearchKey& k, const SearchKey& fence) {
        return std::memcmp(k.data(), fence.data(), k.size()) < 0;
    });
    if (after == keys_.begin()) return {first, first - 1};
    // The fence before `after` opens the stretch. With first = 1 and `after` at index 3, the
    // stretch is 1 + 2 * 32 = 65 to 96. The last stretch may be shorter, hence the cap at the last
    // record.
    const std::int64_t from = first + (after - keys_.begin() - 1) * kFenceStep;
    return {from, std::min(last, from + kFenceStep - 1)};
}

std::int64_t BinarySearch(const ByteFile& records, const ByteFile& texts, SearchedFile kind, const SearchKey& key,
                          SearchFences* fences) {
    if (fences) {
        const auto [first, last] = fences->Range(records, texts, kind, key);
        // Asked after Range, since that call may have just built the fences. Until then its answer
        // is the whole file and the search below runs instead.
        if (fences->Built()) {
            std::int64_t lo = first, hi = last;
            // An empty stretch, for a key before the first fence, skips the loop and gives 0.
            while (lo <= hi) {
                const std::int64_t mid = lo + (hi - lo) / 2;
                const int c = CompareKeyToRecord(key, RecordText(records, texts, kind, mid));
                if (c == 0) return mid;
                if (c > 0)
                    lo = mid + 1;
                else
                    hi = mid - 1;
            }
            return 0;
        }
    }
    const bool entries = kind == SearchedFile::Entries;
    const std::size_t recordLength = entries ? kEntryRecordLength : kIndexRecordLength;
    const std::int64_t n = RecordCountOf(records, recordLength);
    if (entries && n < 2) return 0;
    std::int64_t lo = entries ? 2 : 1;
    std::int64_t hi = n;
    std::int64_t p = n / 2;
    // A file of one record halves to 0, which is no record number. With no records at all the loop
    // below makes no round.
    if (p == 0) p = 1;
    // 1 when the key sorts after record p, -1 before it, 0 equal. Record 1 of an entry file is
    // reserved and counts as before every key (it is probed first in files of 2 or 3 records).
    auto compareRecord = [&](std::int64_t p) {
        if (entries && p == 1) return 1;
        return CompareKeyToRecord(key, RecordText(records, texts, kind, p));
    };
    bool lastProbed = false;
    for (std::int64_t round = 0; round < n; ++round) {
        int c = compareRecord(p);
        if (c == 0) return p;
        if (c > 0)
            lo = p;
        else
            hi = p;
        std::int64_t next = (lo + hi) / 2;
        if (next == p) {
            // Halving cannot progress: the last record is probed once, from N - 1.
            if (p != n - 1 || lastProbed) return 0;
            lastProbed = true;
            next = n;
        }
        p = next;
    }
    return 0;
}

std::int64_t LowerBound(const ByteFile& records, const ByteFile& texts, SearchedFile kind, const SearchKey& key,
                        SearchFences* fences) {
    const bool entries = kind == SearchedFile::Entries;
    const std::int64_t n = RecordCountOf(records, entries ? kEntryRecordLength : kIndexRecordLength);
    // The answer lies in [lo, hi]; hi = n + 1 stands for no such record and is never read, as mid
    // stays below hi.
    std::int64_t lo = entries ? 2 : 1, hi = n + 1;
    if (fences) {
        // Before the first fence the key sorts before every record; else the first record not
        // before it lies in the fence's stretch or is the next fence's record.
        const auto [first, last] = fences->Range(records, texts, kind, key);
        if (fences->Built()) {
            lo = first > last ? lo : first;
            // For a stretch 65 to 96 hi becomes 97: if all 32 records sort before the key, the
            // loop ends on the next fence's record, which sorts after it. An empty stretch sets hi
            // to lo, so the first record is the answer without a read.
            hi = first > last ? lo : std::min(n + 1, last + 1);
        }
    }
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        // An equal record moves hi and not lo, so it stays in the range as a possible answer.
        if (CompareKeyToRecord(key, RecordText(records, texts, kind, mid)) > 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo <= n ? lo : 0;
}

} // namespace wendra
