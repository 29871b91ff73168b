#pragma once
// The databases and tables the dictionary window keeps open for its whole life: the Esperanto
// database with its tables, the source and target language databases with their alternative
// spellings and translation table, and the user dictionaries.

#include "platform/database.h"

#include <string>

namespace wendra {

struct Program;
struct DictionarySet;

struct DictTables {
    Database EsperantoDb;
    Table EspTable;     // Esperanto, index Entry
    Table LangConfig;
    Table AltSpellings; // of the Esperanto database for an Esperanto source, else of the source
    Table Ambig;        // index PrimaryKey
    Database SourceDb;  // open when the source is not Esperanto
    Database TargetDb;
    Table TransTable;   // the target's translation table, index Index1, when TransTableOpen
    bool TransTableOpen = false;
    Database SourceUserDb;
    Table SourceUserDict; // index Vertaling
    Database TargetUserDb;
    Table TargetUserDict; // index Esperanto
    bool BrowseEnabled = false;

    // Closes everything in the order the window closes it.
    void Close();
};

// The first part of the window's opening: the Esperanto database and its tables, the source
// language database with its spellings, sort index check and user dictionary, and Ambig.
// `currentFile` names the file being opened, for the caller's error report.
void OpenLookupDatabases(Program& program, DictTables& tables, std::string& currentFile);
// The second part, after the dictionary file set: the target language database with its
// translation table (when its sort index check allows it) and the target's user dictionary.
void OpenTargetDatabases(Program& program, DictTables& tables, std::string& currentFile);

// Seeks `letters` in the Esperanto table on index Entry; an equality seek that lands on a
// record whose Entry differs (a capitalised neighbour) moves on once. True when the record
// found has exactly that Entry.
bool SeekEsperantoEntry(Table& espTable, const std::string& letters);
// Seeks (entry number, word) on the translation table's Index1, with the same one-step move
// for an XEntry that differs. True when found.
bool SeekTranslation(Table& transTable, std::int64_t entryNumber, const std::string& word);

} // namespace wendra
