#pragma once
// The export character sets: the list EXPORT.GEG of the data directory and the table of each
// 8-bit set, B.NTT, which both the word-list export and the code chart read.
//
// EXPORT.GEG: items separated by commas or line ends: a count n, then n pairs (display name,
// file base). The base "ALLCHAR" stands for Unicode and has no table.
//
// B.NTT: text lines of two comma-separated items.
//   line 1                 the set's display name, and an item that is ignored
//   up to the line "*"     a string of 10, 15 or 20 digits: a character number (5 digits) and
//                          one to three output byte codes (5 digits each, 0 for none), and an
//                          item that is ignored
//   the line "*"
//   after it (the chart)   one line per byte code from 0: the code and what it shows, a
//                          character number (> 0), 0 for no printable character, -1 the space,
//                          any other negative value the no-break space

#include "script/char_num.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

struct DataState;
struct ScriptState;

struct ExportCharSet {
    std::string Name;
    std::string Base;
};

// Parses EXPORT.GEG; throws WendraError (62 for a list cut short) naming `fileName`.
std::vector<ExportCharSet> ParseExportCharSets(std::string text, const std::string& fileName);
// The list of the data directory; a missing or damaged list gives the program's message and an
// empty list.
std::vector<ExportCharSet> LoadExportCharSets(DataState& data);

// The character set chosen in the export window, which the code chart shows.
struct CharSetChoice {
    std::string Name;
    std::string Base;
};

struct CharSetRow {
    CharNum Number = 0;
    int Count = 0; // 1 to 3
    std::array<std::uint8_t, 3> Codes{};
};

struct CharSetTable {
    bool Unicode = false; // Unicode: two bytes per character (ALLCHAR), or UTF-8 when Utf8 is set
    bool Utf8 = false;
    std::string Name;
    std::vector<CharSetRow> Rows;
    // The first row of each character number (index into Rows), -1 for none; by number + 32768.
    std::vector<std::int32_t> FirstRow;
    // The first row of n, or nullptr.
    const CharSetRow* RowOf(CharNum n) const;
};

// The mapping part of a .NTT text. A line that is not a mapping line (a string of 10, 15 or 20
// digits with codes up to 255) throws WendraError 13 naming the file and the line.
CharSetTable ParseCharSetTable(std::string_view text, const std::string& fileName);

// The base of the UTF-8 set of the export list (beside ALLCHAR, which is two bytes a character).
inline constexpr const char* kUtf8CharSetBase = "UTF8";

// Loads the table of `base`: the number of mapping lines, -1 for Unicode (name "Unicode", or
// "UTF-8" for the UTF-8 set), 0
// when the table is missing (after the missing-file message) or damaged (after a message naming
// the file and the line).
int LoadCharSetTable(DataState& data, const std::string& base, CharSetTable& table);
// The path of a set's table in the data directory ("" for a base that is not a plain name).
std::string CharSetTablePath(const DataState& data, const std::string& base);
// The display name on the first line of a table file, or "" when it cannot be read.
std::string CharSetDisplayName(const std::string& path);

struct ChartEntry {
    int Code = 0;
    int Value = 0;
};
// The chart after the line "*"; a text without that line has no chart. A line that is not two
// whole numbers throws WendraError 13 naming the file and the line.
std::vector<ChartEntry> ParseCharSetChart(std::string_view text, const std::string& fileName);

// How well set `base` suits the language whose notes file base is `fileBase`: the level its
// notes give the set (0 suitable, 1 not quite, 2 unsuitable), 3 when they do not name it.
// Throws WendraError for notes that cannot be read.
int CharSetLevel(const DataState& data, const std::string& base, const std::string& fileBase);
// Tells of a set of level 1 to 3 (asking whether to go on where it may do); true when the
// export stops there.
bool RefuseCharSet(DataState& data, const std::string& languageName, int level);

// The bytes of a text in the set: for Unicode two bytes per character, high byte first; for an
// 8-bit set the codes of each character's first row ("@" for a character without one). At most
// 120 bytes, trailing blanks removed.
std::string ToCharSet(ScriptState& script, std::span<const CharNum> text, const CharSetTable& table);
// The same without the 120-byte limit (lines that must keep every translation).
std::string ToCharSetWhole(ScriptState& script, std::span<const CharNum> text, const CharSetTable& table);

} // namespace wendra
