/*
 * Collects entries and index words in memory and turns them into sorted records, text streams and
 * pointers, written out at the end. AddEntry hands out the ids that AddIndexWord takes, so an
 * entry has to be added before a word can point at it. Write sorts the entries first, because the
 * pointers hold sorted entry numbers and not ids, and handles the words after that. It leaves the
 * collected data unchanged, so it can run again with other options.
 */
#include "data/dictionary_writer.h"

#include "data/dictionary_files.h"
#include "platform/files.h"
#include "platform/record_file.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <tuple>

namespace wendra {

namespace {

// A growing byte-stream text file (.VO1, .VO2, .ES1, .TR1).
class TextStream {
public:
    // Appends a text (cut to 255 characters) and returns its 1-based position and length.
    std::pair<std::int32_t, std::uint8_t> Append(const CharText& text, std::size_t& cutTexts) {
        std::size_t n = text.size();
        if (n > kMaxTextChars) {
            n = kMaxTextChars;
            ++cutTexts;
        }
        // Positions are 32-bit. The size stays even at two bytes per character, so the largest
        // size let through still leaves room for the + 1 below.
        if (bytes_.size() + 2 * n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::length_error("dictionary text file larger than 2 GB");
        // A 5-character text in an empty stream gets position 1 and fills bytes 1 to 10, so the
        // next text gets 11. An empty text adds no bytes and gets the position where the next one
        // starts.
        auto pos = static_cast<std::int32_t>(bytes_.size() + 1);
        std::size_t at = bytes_.size();
        bytes_.resize(at + 2 * n);
        // The pointer is taken after the resize, which may have moved the buffer.
        AppendStoredText(std::span<const CharNum>(text.data(), n), bytes_.data() + at);
        return {pos, static_cast<std::uint8_t>(n)};
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Indexes of `texts` in ascending key order; ties keep their order. Counts ties in `ties`.
template <typename TextOf> std::vector<std::size_t> SortedOrder(std::size_t count, TextOf textOf, std::size_t& ties) {
    std::vector<SearchKey> keys(count);
    for (std::size_t i = 0; i < count; ++i) keys[i] = MakeSearchKey(textOf(i));
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // Counts neighbours, so three texts with one key add 2 to ties.
    for (std::size_t i = 1; i < order.size(); ++i)
        if (keys[order[i]] == keys[order[i - 1]]) ++ties;
    return order;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    WriteFileAtomically(path, bytes.data(), bytes.size());
}

} // namespace

DictionaryWriter::EntryId DictionaryWriter::AddEntry(CharText headword, CharText translation, CharText transcription) {
    entries_.push_back({std::move(headword), std::move(translation), std::move(transcription)});
    return entries_.size() - 1;
}

void DictionaryWriter::AddIndexWord(const CharText& word, EntryId entry) {
    // Checked before the word is stored, so an unknown id leaves the index unchanged.
    if (entry >= entries_.size()) throw std::out_of_range("unknown dictionary entry id");
    // The slot is an index into words_, which stays valid when the vector grows. For a word
    // already present the new value is ignored and its old slot is used.
    auto [it, added] = wordSlots_.try_emplace(word, words_.size());
    if (added) words_.push_back({word, {}});
    auto& list = words_[it->second].Entries;
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

DictionaryWriteStats DictionaryWriter::Write(const std::string& directory, const std::string& fileBase,
                                             const DictionaryWriteOptions& options) const {
    DictionaryWriteStats stats;
    stats.Entries = entries_.size();

    // Entries in headword key order; entry number of entries_[i] is numberOf[i].
    std::vector<std::size_t> entryOrder = SortedOrder(
        entries_.size(), [&](std::size_t i) { return std::span<const CharNum>(entries_[i].Headword); },
        stats.DuplicateHeadwords);
    // The inverse of entryOrder: an order of {2, 0, 1} gives the numbers {2, 3, 1}.
    std::vector<std::int32_t> numberOf(entries_.size());
    for (std::size_t k = 0; k < entryOrder.size(); ++k) numberOf[entryOrder[k]] = static_cast<std::int32_t>(k + 1);

    std::vector<std::uint8_t> vo0((entries_.size() + 1) * kEntryRecordLength, 0);
    std::vector<std::uint8_t> tr0((entries_.size() + 1) * kTranscriptionRecordLength, 0);
    TextStream vo1, vo2, tr1;
    for (std::size_t k = 0; k < entryOrder.size(); ++k) {
        const Entry& e = entries_[entryOrder[k]];
        EntryRecord rec;
        std::tie(rec.HeadwordPos, rec.HeadwordLen) = vo1.Append(e.Headword, stats.CutTexts);
        std::tie(rec.TranslationPos, rec.TranslationLen) = vo2.Append(e.Translation, stats.CutTexts);
        // Offset k + 1 skips the reserved record, so entry number 1 lands in the second record.
        EncodeEntryRecord(rec, vo0.data() + (k + 1) * kEntryRecordLength);
        if (options.Transcriptions) {
            TranscriptionRecord tr;
            std::tie(tr.TextPos, tr.TextLen) = tr1.Append(e.Transcription, stats.CutTexts);
            EncodeTranscriptionRecord(tr, tr0.data() + (k + 1) * kTranscriptionRecordLength);
        }
    }
    // Record 1 points at the start of the text files with length 0.
    EntryRecord reserved{1, 1, 0, 0};
    EncodeEntryRecord(reserved, vo0.data());

    const std::string base = directory + fileBase;
    if (options.Index) {
        stats.IndexWords = words_.size();
        std::vector<std::size_t> wordOrder = SortedOrder(
            words_.size(), [&](std::size_t i) { return std::span<const CharNum>(words_[i].Text); },
            stats.DuplicateWords);
        std::vector<std::uint8_t> es0(words_.size() * kIndexRecordLength, 0);
        std::vector<std::uint8_t> es2;
        TextStream es1;
        for (std::size_t k = 0; k < wordOrder.size(); ++k) {
            const Word& w = words_[wordOrder[k]];
            IndexRecord rec;
            std::tie(rec.WordPos, rec.WordLen) = es1.Append(w.Text, stats.CutTexts);
            // Pointers are cut from the end, so the entries added first for a word are the ones
            // kept. The limit also lets the count fit its one byte.
            std::size_t count = std::min(w.Entries.size(), kMaxPointers);
            stats.DroppedPointers += w.Entries.size() - count;
            // Pointer records are numbered from 1: after a first word with 3 pointers, the second
            // word starts at 4.
            rec.FirstPointer = static_cast<std::int32_t>(es2.size() / kPointerRecordLength + 1);
            rec.PointerCount = static_cast<std::uint8_t>(count);
            for (std::size_t j = 0; j < count; ++j) {
                std::size_t at = es2.size();
                es2.resize(at + kPointerRecordLength);
                // Stores the entry number, which is one less than the number of its .VO0 record.
                WriteInt32(es2.data() + at, numberOf[w.Entries[j]]);
            }
            stats.Pointers += count;
            // No reserved record here, unlike .VO0: the first word is record 1.
            EncodeIndexRecord(rec, es0.data() + k * kIndexRecordLength);
        }
        // By now every text stream is complete, so a stream that grows too large throws before any
        // file is written.
        WriteFile(base + kExtIndex, es0);
        WriteFile(base + kExtIndexWords, es1.Bytes());
        WriteFile(base + kExtPointers, es2);
    }
    WriteFile(base + kExtEntries, vo0);
    WriteFile(base + kExtHeadwords, vo1.Bytes());
    WriteFile(base + kExtTranslations, vo2.Bytes());
    if (options.Transcriptions) {
        EncodeTranscriptionRecord({1, 0}, tr0.data());
        WriteFile(base + kExtTranscriptions, tr0);
        WriteFile(base + kExtTranscriptionTexts, tr1.Bytes());
    }
    return stats;
}

} // namespace wendra
