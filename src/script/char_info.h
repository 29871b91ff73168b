#pragma once
// The character tables of the data directory read at run time: the accent tables (*.DIA) that
// compose a letter with an accent, and the master list ALLCHAR.GEG with the Unicode value and
// name of every character number.

#include "platform/items.h"
#include "script/char_num.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wendra {

struct Session;

// Run-wide state of the character tables (ScriptState::Chars).
struct CharTableState {
    // Unicode values of the master list by number, read by UnicodeValue as far as it has
    // needed them: kUnicodeUnread where no record has been read, kUnicodeNone for a record
    // without a character. MasterList is the list being read, and MasterListRead is set once
    // it has been read to its end.
    static constexpr std::int32_t kUnicodeUnread = -1;
    static constexpr std::int32_t kUnicodeNone = -2;
    std::vector<std::int32_t> UnicodeCache;
    std::optional<ItemReader> MasterList;
    bool MasterListRead = false;
    // (Unicode value, number) for every number with a value, by value and then number, for
    // Irish text given in Unicode, which needs all numbers of a value; built when first needed.
    std::vector<std::pair<std::uint32_t, CharNum>> NumbersOfUnicode;
    // The smallest number of each Unicode value among numbers 1 .. NumbersScanned, which grow
    // in rising order only as far as the values looked for need.
    std::unordered_map<std::uint32_t, CharNum> FirstNumberOfUnicode;
    CharNum NumbersScanned = 0;
    // The missing master list is reported once per run by ToUnicode16.
    bool MissingMasterListReported = false;
};

// The accent table of a script ("LATINS.DIA" ...), or "" for a script without one.
// AccentColumnKinds gives the accent kinds of its columns after the base (empty without one).
std::string AccentTableOf(int script);
std::vector<int> AccentColumnKinds(int script);

// Replaces n by n with the accent `kind` from the accent table of `script`, or by 0 when
// the table has no such letter. Scripts without a table leave n as it is; so does a missing
// table, after the missing-file message.
void ComposeAccent(Session& session, int script, CharNum& n, int kind);

// The letters of the accent table of `script` with the letter each is composed on: é gives e,
// ά gives α. Empty for a script without a table, and when the table is missing or cannot be
// read (the caller then folds no marks).
std::unordered_map<CharNum, CharNum> AccentBases(Session& session, int script);

struct CharDescription {
    std::string Unicode; // four hexadecimal digits and "h" ("0020h"), empty when not found
    std::string Name;    // empty when not found
};
// The master list's entry of n. A record whose number is out of sequence gives the corruption
// message; a missing list the missing-file message. Both give empty results.
CharDescription CharInfo(Session& session, CharNum n);

// What the check of the whole master list found.
struct MasterListCheck {
    bool Missing = false;       // no file of that name
    std::int64_t BadRecord = 0; // the first record that is missing, cut off or out of sequence; 0 when whole
    std::int64_t Records = 0;   // the records of a whole list
};
// Checks the master list before its use: it is whole when it is a regular file whose last
// record is ended by its line end and numbered as many as the file's lines, and it holds at
// least `characters` records (the glyph font's count: both describe every character number).
// A record out of sequence inside is reported by UnicodeValue when it is read.
MasterListCheck CheckMasterList(const Session& session, std::int64_t characters);
// The message for a master list that is not whole.
std::string MasterListCorruptText(const std::string& path, std::int64_t badRecord);

// The Unicode value the master list gives n; nullopt when it gives none (or lacks n). Values
// are read as far as needed and remembered for the whole run.
std::optional<std::uint16_t> UnicodeValue(Session& session, CharTableState& chars, CharNum n);

} // namespace wendra
