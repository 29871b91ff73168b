/*
 * Orders entries by the sort ranks of a database table. RankOrder empties the slots, seeks each
 * entry's key, stores the entry number in the slot of its rank, then collects the filled slots in
 * ascending order. The slots are held in memory and reach the file in one Flush. The caller
 * creates the RankFile and the RankProgress beforehand, and their destructors remove the file and
 * unload the window.
 */
#include "export/internal/rank_file.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "data/msg_sorting.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/text_order.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace wendra::export_internal {

RankFile::RankFile(const std::string& tempDir, std::int64_t records) {
    std::string dir = tempDir.empty() ? std::string("/tmp/") : tempDir;
    if (dir.back() != '/') dir += '/';
    for (int counter = 0; counter < 10000 && fd_ < 0; ++counter) {
        char name[16];
        std::snprintf(name, sizeof name, "WDR#%04d.TMP", counter);
        path_ = dir + name;
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // O_EXCL makes a name already in use fail with EEXIST, and only then is the next number
        // tried, from WDR#0000.TMP up to WDR#9999.TMP. Another error would recur for each name, so
        // it ends the search.
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) throw WendraError(kErrPathNotFound, path_, "Cannot create " + path_ + ": " + std::strerror(errno));
    ranks_.assign(static_cast<std::size_t>(records), -1);
}

RankFile::~RankFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
}

void RankFile::Flush() {
    const auto* p = reinterpret_cast<const char*>(ranks_.data());
    std::size_t left = ranks_.size() * sizeof(std::int32_t);
    off_t at = 0;
    // pwrite may take fewer bytes than asked, so pointer, offset and remainder advance by what it
    // reports; a call interrupted by a signal is repeated.
    while (left > 0) {
        ssize_t w = ::pwrite(fd_, p, left, at);
        if (w < 0) {
            if (errno == EINTR) continue;
            throw WendraError(errno == ENOSPC ? kErrDiskFull : kErrDeviceIo, path_,
                              "Cannot write " + path_ + ": " + std::strerror(errno));
        }
        p += w;
        at += w;
        left -= static_cast<std::size_t>(w);
    }
}

RankProgress::RankProgress(DataState& data) : data_(data) {
    // Registered once and kept for later exports; the factory holds `data` by reference, so `data`
    // must outlive the registration.
    if (!data.S.Windows.IsAvailable(WindowKind::MsgSorting))
        data.S.Windows.Register(WindowKind::MsgSorting,
                                [&data] { return std::make_unique<MsgSorting>(data.S, data.Lang); });
    if (Window* w = data.S.Windows.Show(WindowKind::MsgSorting)) w->Caption = data.S.ProgramTitle;
}

RankProgress::~RankProgress() { data_.S.Windows.Unload(WindowKind::MsgSorting); }

void RankProgress::Phase(const char* text) {
    if (auto* w = data_.S.Windows.FindAs<MsgSorting>(WindowKind::MsgSorting)) {
        w->Tekst.Caption = text;
        w->Progress.Value = 0;
        w->lblPer.Caption.clear();
        data_.S.Windows.Changed(*w);
    }
}

void RankProgress::Show(std::int64_t done, std::int64_t total) {
    if (auto* w = data_.S.Windows.FindAs<MsgSorting>(WindowKind::MsgSorting)) {
        const int value = total > 0 ? static_cast<int>(done * 100 / total) : 0;
        // The window is touched only when the whole percentage changes: 1024 of 50000 gives 2, and
        // so does 1400.
        if (value != w->Progress.Value) {
            w->Progress.Value = value;
            data_.S.Windows.Changed(*w);
        }
    }
}

namespace {

// Every record of the rank file starts empty.
void ClearRanks(Session& s, RankFile& ranks, RankProgress& progress, const bool& breakFlag) {
    progress.Phase("Creating an index file...");
    for (std::int64_t r = 1; r <= ranks.Records() && !breakFlag; ++r) {
        ranks.Set(r, -1);
        // `breakFlag` is a reference, so a break set while events run here is seen by the loop
        // condition at the next record.
        if (r % 1024 == 0) {
            progress.Show(r, ranks.Records());
            s.UI.DoEvents();
        }
    }
}

// The rank of the word `letters`, not yet taken by another entry, or 0. The key index ignores
// case, so the records of "Bath" and "bath" stand together under one key: the word takes the
// rank of a record spelt as it is, else the first free one of the key, so that each twin keeps
// its place in the order.
std::int64_t FreeRank(const RankFile& ranks, Table& ranking, const char* keyField, const std::string& letters) {
    ranking.Seek("=", FieldValue(letters));
    if (ranking.NoMatch()) return 0;
    std::int64_t first = 0;
    for (; !ranking.Eof() && ranking.HasCurrent(); ranking.MoveNext()) {
        const FieldValue word = ranking.Field(keyField);
        const std::string spelt = word.IsNull() ? std::string() : word.AsText();
        // The index keeps equal keys together, so the first text that compares unequal ends the
        // group.
        if (CompareIndexText(spelt, letters) != 0) break;
        const FieldValue v = ranking.Field(db::kVolgorde);
        if (v.IsNull()) continue;
        const std::int64_t r = v.AsLong() + 1;
        // Volgorde 41 belongs to record 42. A rank beyond the file or already holding an entry is
        // passed over, so no entry overwrites another.
        if (r < 1 || r > ranks.Records() || ranks.Get(r) >= 0) continue;
        // With "Bath" at record 8 and "bath" at record 9, both free, the word "bath" returns 9 at
        // once, although 8 was remembered as the first free one; "BATH" would get 8.
        if (spelt == letters) return r;
        if (first == 0) first = r;
    }
    return first;
}

// Puts each entry at its rank; marks the entries that have one.
void ReadRanks(Session& s, RankFile& ranks, RankProgress& progress, Table& ranking, const char* keyField,
               const EntrySource& entries, const RankKey& key, const bool& breakFlag, std::vector<bool>& ranked) {
    progress.Phase("Building a sort index...");
    for (std::int64_t n = entries.First; n <= entries.Last && !breakFlag; ++n) {
        const std::string letters = key(entries.Word(n));
        if (letters.empty()) continue;
        const std::int64_t r = FreeRank(ranks, ranking, keyField, letters);
        if (r < 1) continue;
        ranks.Set(r, static_cast<std::int32_t>(n));
        ranked[static_cast<std::size_t>(n)] = true;
        if (n % 1024 == 0) {
            progress.Show(n - entries.First + 1, entries.Last - entries.First + 1);
            s.UI.DoEvents();
        }
    }
}

} // namespace

RankedEntries RankOrder(DataState& data, RankFile& ranks, RankProgress& progress, Table& ranking, const char* keyField,
                        const EntrySource& entries, const RankKey& key, const bool& breakFlag) {
    ClearRanks(data.S, ranks, progress, breakFlag);
    // Indexed by the entry number itself, hence Last + 1 elements; numbers below First stay
    // unused.
    std::vector<bool> ranked(static_cast<std::size_t>(entries.Last + 1), false);
    ReadRanks(data.S, ranks, progress, ranking, keyField, entries, key, breakFlag, ranked);
    RankedEntries out;
    // A break leaves the slots only partly filled, so nothing is flushed and Order stays empty.
    if (breakFlag) {
        out.Interrupted = true;
        return out;
    }
    ranks.Flush();
    // First 2 with Last 0 gives -1, which would turn into a huge size without the max.
    out.Order.reserve(static_cast<std::size_t>(std::max<std::int64_t>(entries.Last - entries.First + 1, 0)));
    for (std::int64_t r = 1; r <= ranks.Records(); ++r)
        if (ranks.Get(r) >= 0) out.Order.push_back(ranks.Get(r));
    // These are the entries with an empty key, with no match in the table, or whose matching ranks
    // were all unusable.
    for (std::int64_t n = entries.First; n <= entries.Last; ++n)
        if (!ranked[static_cast<std::size_t>(n)]) out.Order.push_back(n);
    return out;
}

} // namespace wendra::export_internal
