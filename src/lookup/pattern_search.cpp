#include "lookup/pattern_search.h"

#include "platform/errors.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace wendra {

PatternInfo AnalysePattern(std::span<const CharNum> word) {
    PatternInfo info;
    const int n = static_cast<int>(word.size());
    auto at = [&](int i) { return word[static_cast<std::size_t>(i - 1)]; }; // 1-based
    for (int i = 1; i <= n; ++i) {
        if (at(i) == kCharAnySingle || at(i) == kCharAnySequence) info.IsPattern = true;
        if (at(i) != kCharAnySequence) ++info.MinLength;
    }
    const bool leading = n > 0 && at(1) == kCharAnySequence;
    int sequenceAt = 0; // the first non-leading 358
    for (int i = leading ? 2 : 1; i <= n && sequenceAt == 0; ++i)
        if (at(i) == kCharAnySequence) sequenceAt = i;
    const int before = sequenceAt == 0 ? n : sequenceAt - 1;
    info.PrefixLength = leading ? -before : before;
    for (int i = 1; i <= before && info.FirstAny == 0; ++i)
        if (at(i) == kCharAnySingle) info.FirstAny = i;
    if (!leading) info.LiteralLength = info.FirstAny > 0 ? info.FirstAny - 1 : info.PrefixLength;
    return info;
}

namespace {

// Whether segment `seg` (no 358 in it) fits the word at position `at`.
bool SegmentFitsAt(std::span<const CharNum> word, std::size_t at, std::span<const CharNum> seg) {
    if (at + seg.size() > word.size()) return false;
    for (std::size_t i = 0; i < seg.size(); ++i)
        if (seg[i] != kCharAnySingle && seg[i] != word[at + i]) return false;
    return true;
}

} // namespace

bool PatternMatches(std::span<const CharNum> word, std::span<const CharNum> pattern) {
    // The segments between the 358s.
    std::vector<std::span<const CharNum>> segments;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= pattern.size(); ++i) {
        if (i == pattern.size() || pattern[i] == kCharAnySequence) {
            segments.push_back(pattern.subspan(start, i - start));
            start = i + 1;
        }
    }
    if (segments.size() == 1) return word.size() == pattern.size() && SegmentFitsAt(word, 0, pattern);
    // The first segment sits at the start, the last at the end; the middle ones are found from
    // left to right, each at its first place after the one before, which is enough for "?" and
    // "*" patterns: a later place never leaves more room for the rest.
    const std::span<const CharNum> first = segments.front(), last = segments.back();
    if (first.size() + last.size() > word.size()) return false;
    if (!SegmentFitsAt(word, 0, first) || !SegmentFitsAt(word, word.size() - last.size(), last)) return false;
    std::size_t pos = first.size();
    const std::size_t end = word.size() - last.size();
    for (std::size_t k = 1; k + 1 < segments.size(); ++k) {
        const std::span<const CharNum> seg = segments[k];
        bool found = false;
        for (; pos + seg.size() <= end; ++pos) {
            if (SegmentFitsAt(word, pos, seg)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
        pos += seg.size();
    }
    return true;
}

bool PastPrefix(std::span<const std::uint8_t> storedWord, std::span<const std::uint8_t> storedPrefix) {
    const std::size_t n = std::min(storedWord.size(), storedPrefix.size());
    if (n > 0) {
        const int c = std::memcmp(storedWord.data(), storedPrefix.data(), n);
        if (c != 0) return c > 0;
    }
    // A shorter word is padded with blanks.
    for (std::size_t i = n; i < storedPrefix.size(); ++i)
        if (kKeyPad != storedPrefix[i]) return kKeyPad > storedPrefix[i];
    return false;
}

namespace {

std::vector<std::uint8_t> StoredPrefix(std::span<const CharNum> pattern, const PatternInfo& info) {
    const auto k = static_cast<std::size_t>(std::clamp(info.LiteralLength, 0, static_cast<int>(kKeyChars)));
    std::vector<std::uint8_t> stored(2 * std::min(k, pattern.size()));
    AppendStoredText(pattern.first(stored.size() / 2), stored.data());
    return stored;
}

// True when the word's first bytes sort before the prefix (key order).
bool BeforePrefix(std::span<const std::uint8_t> storedWord, std::span<const std::uint8_t> prefix) {
    const std::size_t n = std::min(storedWord.size(), prefix.size());
    if (n > 0) {
        const int c = std::memcmp(storedWord.data(), prefix.data(), n);
        if (c != 0) return c < 0;
    }
    for (std::size_t i = n; i < prefix.size(); ++i)
        if (kKeyPad != prefix[i]) return kKeyPad < prefix[i];
    return false;
}

// The first record (from `first`) whose first bytes do not sort before the prefix. The records
// are sorted by their blank-padded keys, so also by their first bytes. (A word that continues
// the prefix with a character whose low byte is below a blank sorts before the padded prefix
// itself, so a search for the whole key would start too late.)
std::int64_t FirstRecordFrom(const ByteFile& records, const ByteFile& texts, SearchedFile kind, std::int64_t first,
                             std::span<const std::uint8_t> prefix) {
    const bool entries = kind == SearchedFile::Entries;
    std::int64_t lo = first, hi = RecordCountOf(records, entries ? kEntryRecordLength : kIndexRecordLength) + 1;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (BeforePrefix(RecordText(records, texts, kind, mid), prefix))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

} // namespace

std::int64_t FindScanStart(const LanguageFiles& files, std::span<const CharNum> pattern, const PatternInfo& info) {
    if (info.LiteralLength <= 0 || !files.ES0 || !files.ES1) return 1;
    return FirstRecordFrom(*files.ES0, *files.ES1, SearchedFile::Index, 1, StoredPrefix(pattern, info));
}

namespace {

// The scan of a sorted record file (index words or entry headwords) from the pattern's start:
// `onMatch(record)` for each record whose text fits, until it returns false (the results are
// full and none is counted past them), the prefix is passed, or `progress` asks to stop.
template <class OnMatch>
void ScanRecords(const ByteFile& records, const ByteFile& texts, SearchedFile kind, std::span<const CharNum> pattern,
                 const PatternProgress& progress, OnMatch onMatch, int& count) {
    const PatternInfo info = AnalysePattern(pattern);
    const std::vector<std::uint8_t> prefix = StoredPrefix(pattern, info);
    const bool entries = kind == SearchedFile::Entries;
    const std::int64_t first = entries ? 2 : 1;
    const std::int64_t last = RecordCountOf(records, entries ? kEntryRecordLength : kIndexRecordLength);
    const std::int64_t start = prefix.empty() ? first : FirstRecordFrom(records, texts, kind, first, prefix);
    CharText word;
    std::int64_t read = 0;
    for (std::int64_t rec = start; rec <= last; ++rec) {
        ++read;
        // The text's length is its record's length in characters: a character whose low byte
        // is a blank (32 and its kin) is a character like any other.
        const auto [pos, length] = ReadWordPlace(records, rec, entries);
        if (!prefix.empty() || length >= info.MinLength) {
            const std::span<const std::uint8_t> stored = ReadStoredText(texts, pos, length);
            if (!prefix.empty() && PastPrefix(stored, prefix)) break;
            StoredToNumbers(stored, word);
            if (length >= info.MinLength && PatternMatches(word, pattern) && !onMatch(rec)) break;
        }
        if (progress && progress(read, count)) break;
    }
}

CharText StoredChars(std::span<const std::uint8_t> stored) {
    CharText text;
    StoredToNumbers(stored, text);
    return text;
}

} // namespace

ResultRows PatternSearch(const DictionarySet& set, std::span<const CharNum> pattern, const PatternProgress& progress,
                         PatternScanLimit limit) {
    ResultRows rows;
    const LanguageFiles& files = set.Source;
    int count = 0;
    std::int64_t total = 0;
    if (!(files.ES0 && files.ES1 && files.ES2 && files.VO0 && files.VO1 && files.VO2)) return rows;
    try {
        ScanRecords(
            *files.ES0, *files.ES1, SearchedFile::Index, pattern, progress,
            [&](std::int64_t rec) {
                const IndexRecord index = ReadIndexRecord(*files.ES0, rec);
                total += index.PointerCount;
                for (int k = 0; k < index.PointerCount && count < limit.Limit; ++k) {
                    const std::int32_t e = ReadPointerRecord(*files.ES2, std::int64_t{index.FirstPointer} + k);
                    const std::int64_t entryRecord = std::int64_t{e} + 1;
                    const EntryRecord entry = ReadEntryRecord(*files.VO0, entryRecord);
                    rows.push_back({StoredChars(ReadStoredText(*files.VO1, entry.HeadwordPos, entry.HeadwordLen)),
                                    StoredChars(ReadStoredText(*files.VO2, entry.TranslationPos, entry.TranslationLen)),
                                    static_cast<std::int32_t>(entryRecord)});
                    ++count;
                }
                return count < limit.Limit || limit.Total != nullptr;
            },
            count);
    } catch (const WendraError& e) {
        // A damaged record ends the scan with the results found so far.
        if (e.Number() != kErrInputPastEnd) throw;
    }
    if (limit.Total) *limit.Total = std::max<std::int64_t>(total, count);
    return rows;
}

ResultRows PatternSearchHeadwords(const DictionarySet& set, std::span<const CharNum> pattern, bool transcription,
                                  const PatternProgress& progress, PatternScanLimit limit) {
    ResultRows rows;
    const LanguageFiles& files = set.Target;
    int count = 0;
    std::int64_t total = 0;
    const bool textsOpen = transcription ? files.TR0 && files.TR1 : files.VO2 != nullptr;
    if (!(files.VO0 && files.VO1 && textsOpen)) return rows;
    try {
        ScanRecords(
            *files.VO0, *files.VO1, SearchedFile::Entries, pattern, progress,
            [&](std::int64_t rec) {
                ++total;
                if (count >= limit.Limit) return limit.Total != nullptr; // counted only
                const EntryRecord entry = ReadEntryRecord(*files.VO0, rec);
                ResultRow row;
                row.Headword = StoredChars(ReadStoredText(*files.VO1, entry.HeadwordPos, entry.HeadwordLen));
                if (transcription) {
                    const TranscriptionRecord tr = ReadTranscriptionRecord(*files.TR0, rec);
                    row.Translation = StoredChars(ReadStoredText(*files.TR1, tr.TextPos, tr.TextLen));
                } else {
                    row.Translation =
                        StoredChars(ReadStoredText(*files.VO2, entry.TranslationPos, entry.TranslationLen));
                }
                row.Record = static_cast<std::int32_t>(rec);
                rows.push_back(std::move(row));
                ++count;
                return count < limit.Limit || limit.Total != nullptr;
            },
            count);
    } catch (const WendraError& e) {
        if (e.Number() != kErrInputPastEnd) throw;
    }
    if (limit.Total) *limit.Total = total;
    return rows;
}

} // namespace wendra
