#pragma once
// The databases of the program: the Esperanto database ESPERANT.MDB, one database per
// language and the optional user dictionary per language; the names of their tables, fields
// and indexes; and the opening sequence of the dictionary window, which keeps them open for
// its whole life.

#include "data/database_names.h"
#include "platform/database.h"
#include "platform/installation_files.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

struct LanguageState;
struct LookupFlags;
struct Session;
struct SortIndexState;

// Where the databases are: the data directory's ESPERANT.MDB; language directory + file base
// + ".MDB"; language directory + the user dictionary file name of the code. A file base or
// code that would not make a plain file name gives "" (the caller reports the file as missing).
// The file bases are those of `languages`.
std::string EsperantoDatabasePath(const Session& session);
std::string LanguageDatabasePath(const Session& session, const LanguageState& languages, const std::string& code);
std::string UserDictionaryPath(const Session& session, const LanguageState& languages, const std::string& code);

// An equality seek that wants the exact word: the index ignores case, so the record found may
// hold the word with another capital (the same word with a capital initial comes first); the
// next record is then tried once. True when the cursor stands on a record holding exactly the
// word; false when the seek finds nothing or both records hold it in other letters. `keys`
// end with the word, which `field` holds (Entry of the Esperanto table; XEntry after the entry
// number for Index1).
bool SeekExactWord(Table& table, std::string_view field, const std::vector<FieldValue>& keys);

// Creates a user dictionary file with its table UserDict: Esperanto and Vertaling, text of 60,
// with the primary index Esperanto and the index Vertaling.
Database CreateUserDictionary(const std::string& path);

// The database tables the lookups read; opened and owned by the window (null when not open).
struct LookupTables {
    Table* Ambig = nullptr;          // index PrimaryKey = (Word, case flag)
    Table* SourceUserDict = nullptr; // UserDict of the source language, index Vertaling
    Table* TargetUserDict = nullptr; // UserDict of the target language, index Esperanto
};

// The databases and tables the dictionary window opens. Everything not opened stays closed.
struct DictionaryDatabases {
    Database EsperantoDb; // ESPERANT.MDB, shared, read-write
    Table EspTable;       // Esperanto, read-only, index Entry
    Table LangConfig;     // font settings, writable
    Table AltSpellings;   // of the Esperanto database (source Esperanto) or the source database
    Table Ambig;          // read-only, index PrimaryKey
    Database SourceDb;    // the source language database (not for source Esperanto)
    Database TargetDb;    // the target language database
    Table TransTable;     // the target's translation table, read-only, index Index1
    bool TransTableOpen = false;
    // The same table for the remarks of the translations where TransTable stays closed (a
    // language without an edition to check): the remarks hold where a line came from.
    Table RemarkTable;
    // The table the remarks are read from: TransTable when open, else RemarkTable (null when
    // neither is open).
    Table* Remarks() { return TransTableOpen ? &TransTable : RemarkTable.IsOpen() ? &RemarkTable : nullptr; }
    Database SourceUserDb; // the source language's user dictionary, read-only
    Table SourceUserDict;  // index Vertaling
    Database TargetUserDb; // the target language's user dictionary, read-only
    Table TargetUserDict;  // index Esperanto
    bool BrowseEnabled = false;

    // Closes every table and database in the order the window closes them.
    void Close();
    // Points the lookup tables at the open tables (null for those not open).
    void Bind(LookupTables& tables);
};

// The opening sequence of the dictionary window for the session's SourceCode and TargetCode:
//   1. ESPERANT.MDB with Esperanto (index Entry) and LangConfig;
//   2-3. the source side: for source Esperanto the Esperanto database's AltSpellings and
//      browsing; otherwise the source language database with its AltSpellings, the sort index
//      check (browsing when it allows and the language has a sorted database) and the source
//      user dictionary when its file exists (SourceUserDictOpen);
//   4. Ambig, and TargetIsEsperanto;
//   5. openDictionaryFiles (the dictionary file set);
//   6. the target language database, its sort index check and, when allowed, its translation
//      table (TransTableOpen), else the same table for its remarks alone (RemarkTable);
//   7. for a target other than Esperanto its user dictionary when the file exists
//      (TargetUserDictOpen).
// A failure goes to the fatal open-error report naming the file being opened; a file that is
// not a database of this program (an old Jet file among them) is reported with the engine's
// message naming it, and the program ends. The languages' files are found through `languages`,
// the sort index checks remember their answers in `sortIndex`, and `flags` take the flags named.
void OpenDictionaryDatabases(Session& session, const LanguageState& languages, SortIndexState& sortIndex,
                             LookupFlags& flags, DictionaryDatabases& dbs,
                             const std::function<void()>& openDictionaryFiles = {});

// The steps on their own, for callers that need part of them.
void OpenEsperantoAndSource(Session& session, const LanguageState& languages, SortIndexState& sortIndex,
                            LookupFlags& flags, DictionaryDatabases& dbs);      // steps 1 to 3
void OpenAmbig(Session& session, LookupFlags& flags, DictionaryDatabases& dbs); // step 4
void OpenTarget(Session& session, const LanguageState& languages, SortIndexState& sortIndex, LookupFlags& flags,
                DictionaryDatabases& dbs); // steps 6 and 7

} // namespace wendra
