#pragma once
// Practice files (.PRA) and error files (.ERR): files of 4-byte records, little-endian.
//
//   .PRA  record 1      N, the number of items
//         record 2      the language code of the dictionary whose entries are listed, as a
//                       counted string: 16-bit length 2, then the two code letters
//         records 3..N+2  the .VO0 record numbers of items 1..N
//   .ERR  record 1      E, the number of the last record used; 0 (or an empty file): none
//         records 2..E  the .VO0 record numbers of words answered wrongly (repeats allowed)
//
// The dictionary window writes practice files, the practice window reads them and keeps the
// error file. Both hold the records in memory and rewrite the whole file atomically after a
// change, so that a failed write leaves the old file as it was. Every record number read is
// checked against the number of records of the .VO0 file before it is used.

#include <cstdint>
#include <string>
#include <vector>

namespace wendra {

inline constexpr std::size_t kPracticeRecordLength = 4;

// The records of one file, as the file holds them (record n is Records[n - 1]); bytes after the
// last whole record are kept as they are.
class PracticeRecords {
public:
    // Reads the file; a file that does not exist reads as empty. Throws WendraError when it
    // exists but cannot be read.
    static PracticeRecords Load(const std::string& path);
    static PracticeRecords FromBytes(const std::vector<std::uint8_t>& bytes, std::string path = "");

    const std::string& Path() const { return path_; }
    std::int64_t Count() const { return static_cast<std::int64_t>(records_.size()); }
    // Record n (1-based); 0 for a record past the end.
    std::int32_t Get(std::int64_t n) const;
    // Sets record n, extending the records with zeros when needed.
    void Set(std::int64_t n, std::int32_t value);
    // Writes every record back through an atomic rewrite. Throws WendraError; the file and the
    // records in memory then stay as they were before the call.
    void Save();
    std::vector<std::uint8_t> Bytes() const;

private:
    std::string path_;
    std::vector<std::int32_t> records_;
    std::vector<std::uint8_t> tail_;
};

// What a practice file holds, once checked.
enum class PracticeFileState {
    New,          // an empty file: a new practice file
    Valid,        // a header and N item records, all of them entries of the dictionary
    Damaged,      // shorter than its header or its count says
    OtherEntries, // an item record that is not an entry of the dictionary
};

struct PracticeFileCheck {
    PracticeFileState State = PracticeFileState::New;
    std::string Code;       // the language code of record 2 (Valid and OtherEntries)
    std::int32_t Count = 0; // N (Valid)
};

// Checks a practice file against the number of records of the .VO0 file of its language
// (entries are its records 2 .. vo0Records).
PracticeFileCheck CheckPracticeFile(const PracticeRecords& file, std::int64_t vo0Records);

// The language code of record 2, or "" when the record is no counted string of two letters.
std::string PracticeFileCode(const PracticeRecords& file);
// A new practice file: record 1 = 0, record 2 = the code.
void InitPracticeFile(PracticeRecords& file, const std::string& code);
// True when `record` is an entry record of a .VO0 file of `vo0Records` records.
inline bool IsEntryRecord(std::int64_t record, std::int64_t vo0Records) { return record >= 2 && record <= vo0Records; }

// The practice file operations of the dictionary window, on the records in memory (the caller
// saves). Items are records 3 .. N + 2.
std::int32_t PracticeItemCount(const PracticeRecords& file);
// Appends each record number not listed yet; returns the number added.
int AddPracticeItems(PracticeRecords& file, const std::vector<std::int32_t>& entries);
// Removes the first listing of each record number; the records behind the counted ones are left
// as they are. Returns the number removed.
int DeletePracticeItems(PracticeRecords& file, const std::vector<std::int32_t>& entries);

// Error files.
// The number of wrong answers listed (E - 1, at least 0).
std::int64_t ErrorCount(const PracticeRecords& errors);
// Appends a wrong answer's record number (E = 0 counts as 1).
void AppendError(PracticeRecords& errors, std::int32_t record);
// Erases the list: record 1 = 0.
void EraseErrors(PracticeRecords& errors);

} // namespace wendra
