#pragma once
// The databases and tables the dictionary window keeps open for its whole life: the Esperanto
// database with its tables, the source and target language databases with their alternative
// spellings and translation table, and the user dictionaries (opened by data/esperanto_db).

#include "data/esperanto_db.h"
#include "platform/database.h"

#include "script/char_num.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wendra {

struct DataState;
struct ScriptState;

using DictTables = DictionaryDatabases;

// The first part of the window's opening: the Esperanto database and its tables, the source
// language database with its spellings, sort index check and user dictionary, and Ambig.
// Failures are reported naming the file being opened (`currentFile` is kept for callers that
// report an error without a file of its own).
void OpenLookupDatabases(DataState& data, DictTables& tables, std::string& currentFile);
// The second part, after the dictionary file set: the target language database with its
// translation table (when its sort index check allows it) and the target's user dictionary.
void OpenTargetDatabases(DataState& data, DictTables& tables, std::string& currentFile);

// Seeks `letters` in the Esperanto table on index Entry; true when a record holds exactly that
// Entry (a capitalised neighbour found first is passed once).
bool SeekEsperantoEntry(Table& espTable, const std::string& letters);
// Seeks (entry number, word) on the translation table's Index1 in the same way.
bool SeekTranslation(Table& transTable, std::int64_t entryNumber, const std::string& word);
// The same for a translation of the language `code` in character numbers, by its key.
bool SeekTranslation(Table& transTable, std::int64_t entryNumber, const std::string& code,
                     std::span<const CharNum> translation);

// A translation's remark (its Opm) in character numbers, and as Unicode text. The field holds
// markup read in Latin script, so that brackets and letters of every script keep their characters.
CharText RemarkCharacters(std::string_view opm);
std::string RemarkText(ScriptState& script, std::string_view opm);

} // namespace wendra
