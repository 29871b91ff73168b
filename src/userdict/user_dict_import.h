#pragma once
// Bringing one's own words into a user dictionary, and writing them out again.
//
// An import file is UTF-8 (a byte-order mark is passed over), one pair a line: the Esperanto
// word and its translation, separated by a tab (TSV, the form the export writes) or by a
// comma (CSV as RFC 4180, quoted fields, CR LF or LF); a file named .csv is CSV, another is
// TSV when its first pair has a tab. Empty lines are passed over. A line with other than two
// fields, an empty field, more than 60 characters or a character the program cannot write is
// malformed: it is reported with its line number and left out.
//
// A StarDict dictionary from Esperanto (its .ifo, .idx or .dict.dz named) gives its words and
// the first line of each definition; a definition of the form the program's own export writes
// ("hundo (noun): dog; hound") gives the translations after the colon.
//
// The pairs go in in one transaction: an Esperanto word the Esperanto table lacks is skipped,
// a word the user dictionary holds already (in any letter case, as its index compares them)
// keeps its translation ("already there"), the rest is added. A failure rolls the whole import back.

#include "data/user_dict.h"
#include "script/char_num.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wendra {

struct ScriptState;
class Table;

struct ImportedPair {
    CharText Esperanto;
    CharText Translation;
    int Line = 0; // of the file, from 1 (the entry's number for a StarDict dictionary)
};

struct ImportFile {
    std::vector<ImportedPair> Pairs;
    std::vector<std::string> Malformed; // "line 3: ..." for each line left out
    std::string Refusal;                // why nothing can be read; empty when the file was read
};

// The pairs of the file at `path`.
ImportFile ReadImportFile(ScriptState& script, const std::string& path);
// The pairs of a TSV or CSV text.
ImportFile ReadDelimitedPairs(ScriptState& script, const std::string& text, bool csv);

struct ImportReport {
    std::int64_t Added = 0;
    std::int64_t Skipped = 0; // the Esperanto word is not in the dictionary
    std::int64_t AlreadyThere = 0;
    std::vector<std::string> Malformed;
};

// Stores the pairs into the open user dictionary in one transaction, checking each Esperanto
// word against `espTable` (the Esperanto table on its index Entry). Throws WendraError when
// the dictionary cannot be written; nothing is stored then.
ImportReport StoreImportedPairs(UserDictionary& dict, Table& espTable, const ImportFile& file);

// "12 added, 3 skipped (not in the Esperanto dictionary), 1 already there, 2 malformed lines."
std::string ImportSummary(const ImportReport& report);

// The entries as an import file (TSV, UTF-8, LF): what ReadImportFile reads back.
std::string UserDictTsv(ScriptState& script, UserDictionary& dict);

} // namespace wendra
