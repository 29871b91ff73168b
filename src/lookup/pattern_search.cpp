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

} // namespace

std::int64_t FindScanStart(const LanguageFiles& files, std::span<const CharNum> pattern, const PatternInfo& info) {
    if (info.LiteralLength <= 0 || !files.ES0 || !files.ES1) return 1;
    const std::vector<std::uint8_t> prefix = StoredPrefix(pattern, info);
    // The index is sorted by its blank-padded keys, so also by their first bytes: the first
    // record whose first bytes do not sort before the prefix is where its words begin. (A word
    // that continues the prefix with a character whose low byte is below a blank sorts before
    // the padded prefix itself, so the whole key would start too late.)
    std::int64_t lo = 1, hi = RecordCountOf(*files.ES0, kIndexRecordLength) + 1;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (BeforePrefix(RecordText(*files.ES0, *files.ES1, SearchedFile::Index, mid), prefix))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void PatternSearch(DictionarySet& set, std::span<const CharNum> pattern, const PatternProgress& progress) {
    ResultList& r = set.Results;
    r.Clear();
    const LanguageFiles& files = set.Source;
    int count = 0;
    if (files.ES0 && files.ES1 && files.ES2 && files.VO0 && files.VO1 && files.VO2) {
        const PatternInfo info = AnalysePattern(pattern);
        const std::vector<std::uint8_t> prefix = StoredPrefix(pattern, info);
        const std::int64_t last = RecordCountOf(*files.ES0, kIndexRecordLength);
        CharText word;
        std::int64_t read = 0;
        try {
            for (std::int64_t rec = FindScanStart(files, pattern, info); rec <= last && count < kMaxResults; ++rec) {
                ++read;
                // The word's length is its record's length in characters: a character whose
                // low byte is a blank (32 and its kin) is a character like any other.
                const IndexRecord index = ReadIndexRecord(*files.ES0, rec);
                if (!prefix.empty() || index.WordLen >= info.MinLength) {
                    const std::span<const std::uint8_t> stored =
                        ReadStoredText(*files.ES1, index.WordPos, index.WordLen);
                    if (!prefix.empty() && PastPrefix(stored, prefix)) break;
                    StoredToNumbers(stored, word);
                    if (index.WordLen >= info.MinLength && PatternMatches(word, pattern)) {
                        for (int k = 0; k < index.PointerCount && count < kMaxResults; ++k) {
                            const std::int32_t e = ReadPointerRecord(*files.ES2, std::int64_t{index.FirstPointer} + k);
                            const std::int64_t entryRecord = std::int64_t{e} + 1;
                            const EntryRecord entry = ReadEntryRecord(*files.VO0, entryRecord);
                            const int n = count + 1;
                            const auto headword = ReadStoredText(*files.VO1, entry.HeadwordPos, entry.HeadwordLen);
                            const auto line = ReadStoredText(*files.VO2, entry.TranslationPos, entry.TranslationLen);
                            StoredToNumbers(headword, r.ResultHeadwords[static_cast<std::size_t>(n)]);
                            r.HeadwordLengths[static_cast<std::size_t>(n)] = static_cast<int>(headword.size());
                            StoredToNumbers(line, r.ResultTranslations[static_cast<std::size_t>(n)]);
                            r.TranslationLengths[static_cast<std::size_t>(n)] = static_cast<int>(line.size());
                            r.ResultRecords[static_cast<std::size_t>(n) + 1] = static_cast<std::int32_t>(entryRecord);
                            count = n;
                        }
                    }
                }
                if (progress && progress(read, count)) break;
            }
        } catch (const WendraError& e) {
            // A damaged record ends the scan with the results found so far.
            if (e.Number() != kErrInputPastEnd) throw;
        }
    }
    r.ResultCount = count > 0 ? count : ResultList::kNoPatternMatch;
    r.ResultRecords[1] = count > 0 ? count : ResultList::kNotFound;
}

} // namespace wendra
