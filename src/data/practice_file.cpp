/*
 * Holds a file of 32-bit records in memory, edits the lists kept in it and writes the whole image
 * back. Load and FromBytes build the records, the free functions work on them through Get and Set,
 * and nothing reaches the disk before Save. Both kinds of list keep their extent in record 1, so
 * records beyond it may hold old values that no longer count. CheckPracticeFile judges a practice
 * file without changing it; the editing functions do not call it, so a caller must do so first.
 */
#include "data/practice_file.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/record_file.h"

#include <algorithm>
#include <unordered_set>

namespace wendra {

namespace {

constexpr std::int64_t kCountRecord = 1;
// Also the length of the header in records: item i is record i + kCodeRecord.
constexpr std::int64_t kCodeRecord = 2;
constexpr std::int64_t kFirstItemRecord = 3;
constexpr std::int64_t kFirstErrorRecord = 2;

} // namespace

PracticeRecords PracticeRecords::Load(const std::string& path) {
    std::string real = ResolvePath(path);
    if (!IsRegularFile(real)) {
        // A name that is found but is no regular file is an error; only a name with nothing behind
        // it reads as empty.
        if (FindCaseInsensitive(real)) throw WendraError(kErrFileNotFound, path, "Not a file: " + path);
        PracticeRecords empty;
        // The path is kept so that a later Save knows where to write the new file.
        empty.path_ = real;
        return empty;
    }
    return FromBytes(ReadWholeFile(real), real);
}

PracticeRecords PracticeRecords::FromBytes(const std::vector<std::uint8_t>& bytes, std::string path) {
    PracticeRecords r;
    r.path_ = std::move(path);
    // Ten bytes, for example, give two records and a tail of two bytes, which Bytes puts back at
    // the end.
    const std::size_t whole = bytes.size() / kPracticeRecordLength;
    r.records_.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) r.records_.push_back(ReadInt32(bytes.data() + i * kPracticeRecordLength));
    r.tail_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(whole * kPracticeRecordLength), bytes.end());
    return r;
}

std::int32_t PracticeRecords::Get(std::int64_t n) const {
    if (n < 1 || n > Count()) return 0;
    return records_[static_cast<std::size_t>(n - 1)];
}

void PracticeRecords::Set(std::int64_t n, std::int32_t value) {
    if (n < 1) return;
    if (n > Count()) {
        // A record written over a partial last record takes its place.
        records_.resize(static_cast<std::size_t>(n), 0);
        tail_.clear();
    }
    records_[static_cast<std::size_t>(n - 1)] = value;
}

std::vector<std::uint8_t> PracticeRecords::Bytes() const {
    std::vector<std::uint8_t> out(records_.size() * kPracticeRecordLength);
    for (std::size_t i = 0; i < records_.size(); ++i) WriteInt32(out.data() + i * kPracticeRecordLength, records_[i]);
    out.insert(out.end(), tail_.begin(), tail_.end());
    return out;
}

void PracticeRecords::Save() {
    const std::vector<std::uint8_t> bytes = Bytes();
    WriteFileAtomically(path_, bytes.data(), bytes.size());
}

std::string PracticeFileCode(const PracticeRecords& file) {
    if (file.Count() < kCodeRecord) return {};
    std::uint8_t b[4];
    // Turning the number back into its four file bytes separates the 16-bit length from the two
    // letters behind it.
    WriteInt32(b, file.Get(kCodeRecord));
    if (ReadInt16(b) != 2) return {};
    return std::string{static_cast<char>(b[2]), static_cast<char>(b[3])};
}

void InitPracticeFile(PracticeRecords& file, const std::string& code) {
    // The first two bytes are the length 2, low byte first. A code shorter than two letters leaves
    // zero bytes in its place.
    std::uint8_t b[4] = {2, 0, 0, 0};
    for (std::size_t i = 0; i < 2 && i < code.size(); ++i) b[2 + i] = static_cast<std::uint8_t>(code[i]);
    file.Set(kCountRecord, 0);
    file.Set(kCodeRecord, ReadInt32(b));
}

PracticeFileCheck CheckPracticeFile(const PracticeRecords& file, std::int64_t vo0Records) {
    PracticeFileCheck check;
    // A file of one to three bytes has no record but does have a tail, so it is not taken for a
    // new file.
    if (file.Count() == 0 && file.Bytes().empty()) return check;
    if (file.Count() < kCodeRecord) {
        check.State = PracticeFileState::Damaged;
        return check;
    }
    check.Code = PracticeFileCode(file);
    const std::int32_t n = file.Get(kCountRecord);
    // The count must fit the records behind the header: five records hold at most three items.
    if (n < 0 || check.Code.empty() || n > file.Count() - kCodeRecord) {
        check.State = PracticeFileState::Damaged;
        return check;
    }
    for (std::int64_t k = kFirstItemRecord; k < kFirstItemRecord + n; ++k) {
        if (!IsEntryRecord(file.Get(k), vo0Records)) {
            check.State = PracticeFileState::OtherEntries;
            return check;
        }
    }
    check.State = PracticeFileState::Valid;
    check.Count = n;
    return check;
}

std::int32_t PracticeItemCount(const PracticeRecords& file) {
    return std::max<std::int32_t>(0, file.Get(kCountRecord));
}

int AddPracticeItems(PracticeRecords& file, const std::vector<std::int32_t>& entries) {
    std::int32_t count = PracticeItemCount(file);
    std::unordered_set<std::int32_t> listed;
    listed.reserve(static_cast<std::size_t>(count) + entries.size());
    for (std::int64_t k = kFirstItemRecord; k < kFirstItemRecord + count; ++k) listed.insert(file.Get(k));
    int added = 0;
    for (std::int32_t e : entries) {
        // The set also takes in what this loop adds, so a number given twice in `entries` is
        // appended once.
        if (!listed.insert(e).second) continue;
        ++count;
        // The place follows from the count, not from the file length: with four items the fifth
        // goes to record 7, over any old value there.
        file.Set(count + kCodeRecord, e);
        ++added;
    }
    file.Set(kCountRecord, count);
    return added;
}

int DeletePracticeItems(PracticeRecords& file, const std::vector<std::int32_t>& entries) {
    std::int32_t count = PracticeItemCount(file);
    int removed = 0;
    for (std::int32_t e : entries) {
        std::int64_t j = 0;
        for (std::int64_t k = kFirstItemRecord; k < kFirstItemRecord + count; ++k) {
            if (file.Get(k) == e) {
                j = k;
                break;
            }
        }
        if (j == 0) continue;
        // Moves the later items down by one. With three items in records 3 to 5, deleting record 3
        // copies 4 to 3 and 5 to 4; record 5 keeps its old value but falls outside the new count.
        for (std::int64_t k = j; k <= count + 1; ++k) file.Set(k, file.Get(k + 1));
        --count;
        ++removed;
    }
    file.Set(kCountRecord, count);
    return removed;
}

std::int64_t ErrorCount(const PracticeRecords& errors) {
    // Record 1 names the last record used, and the list starts at record 2: a value of 5 means
    // four errors. The limit keeps a too large value from counting records that are not there.
    const std::int64_t last = std::min<std::int64_t>(errors.Get(kCountRecord), errors.Count());
    return std::max<std::int64_t>(0, last - 1);
}

void AppendError(PracticeRecords& errors, std::int32_t record) {
    // A count beyond the records held (a damaged file) goes on after the last record.
    std::int64_t last =
        std::clamp<std::int64_t>(errors.Get(kCountRecord), 1, std::max<std::int64_t>(1, errors.Count()));
    // On an empty list the clamp gives 1, so the first error lands in record 2 and record 1
    // becomes 2.
    ++last;
    errors.Set(kCountRecord, static_cast<std::int32_t>(last));
    errors.Set(last, record);
}

// The old numbers stay in their records until AppendError writes over them.
void EraseErrors(PracticeRecords& errors) { errors.Set(kCountRecord, 0); }

} // namespace wendra
