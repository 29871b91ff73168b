#pragma once
// The order of a sorted export: the rank file, whose record r (4 bytes) holds the entry of
// sort rank r - 1 or -1, the progress window shown while it is built, and the entry order it
// gives.

#include "export/internal/entry_source.h"
#include "script/char_num.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace wendra {
struct DataState;
class Table;
} // namespace wendra

namespace wendra::export_internal {

// Made under a fresh name (WDR#nnnn.TMP) in the TEMP folder, only by this export, and removed
// on every way out. A file that cannot be made throws a WendraError.
class RankFile {
public:
    RankFile(const std::string& tempDir, std::int64_t records);
    ~RankFile();
    RankFile(const RankFile&) = delete;
    RankFile& operator=(const RankFile&) = delete;

    const std::string& Path() const { return path_; }
    std::int64_t Records() const { return static_cast<std::int64_t>(ranks_.size()); }
    void Set(std::int64_t record, std::int32_t value) { ranks_[static_cast<std::size_t>(record - 1)] = value; }
    std::int32_t Get(std::int64_t record) const { return ranks_[static_cast<std::size_t>(record - 1)]; }
    // Writes the records to the file.
    void Flush();

private:
    std::string path_;
    int fd_ = -1;
    std::vector<std::int32_t> ranks_;
};

// The progress window of the rank file (MsgSorting), shown while this lives.
class RankProgress {
public:
    explicit RankProgress(DataState& data);
    ~RankProgress();
    RankProgress(const RankProgress&) = delete;
    RankProgress& operator=(const RankProgress&) = delete;
    void Phase(const char* text);
    void Show(std::int64_t done, std::int64_t total);

private:
    DataState& data_;
};

// The key of an entry's word in the ranking table; empty when the word has no rank.
using RankKey = std::function<std::string(std::span<const CharNum> word)>;

struct RankedEntries {
    std::vector<std::int64_t> Order;
    bool Interrupted = false; // the break flag was set while the ranks were read
};

// Fills the rank file from the sort ranks (field Volgorde) of `ranking`, whose current index is
// on `keyField`, and returns the entries in rank order, then those without a rank in file
// order, so that none is lost; no entries when interrupted. Pending events run now and then,
// and `breakFlag` is read after them.
RankedEntries RankOrder(DataState& data, RankFile& ranks, RankProgress& progress, Table& ranking, const char* keyField,
                        const EntrySource& entries, const RankKey& key, const bool& breakFlag);

} // namespace wendra::export_internal
