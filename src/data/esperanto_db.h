#pragma once
// The databases of the program: the Esperanto database ESPERANT.MDB, one database per
// language and the optional user dictionary per language; the names of their tables, fields
// and indexes; and the opening sequence of the dictionary window, which keeps them open for
// its whole life.

#include "platform/database.h"
#include "platform/installation_files.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

struct DataState;
struct LookupTables;

// Tables, fields and indexes (names as stored).
namespace db {
inline constexpr const char* kEsperanto = "Esperanto"; // table, index Entry
inline constexpr const char* kEntry = "Entry";
inline constexpr const char* kNummer = "Nummer";
inline constexpr const char* kType = "Type";
inline constexpr const char* kSubType = "SubType";
inline constexpr const char* kDescr = "Descr";
inline constexpr const char* kCWoord = "CWoord";
inline constexpr const char* kVolgorde = "Volgorde";
inline constexpr const char* kAmbig = "Ambig"; // index PrimaryKey = (Word, CaseFlag)
inline constexpr const char* kWord = "Word";
inline constexpr const char* kCaseFlag = "CaseFlag"; // "j" capital initial, "n" otherwise
inline constexpr const char* kDef = "Def";
inline constexpr const char* kAltSpellings = "AltSpellings"; // index PrimaryKey on the variant
inline constexpr const char* kStandaardSpelling = "StandaardSpelling";
inline constexpr const char* kLangConfig = "LangConfig"; // index PrimaryKey = LangName
inline constexpr const char* kPrimaryKey = "PrimaryKey";
// Translation table of a language database (named by the language's file base).
inline constexpr const char* kIndex1 = "Index1"; // (Nummer, XEntry)
inline constexpr const char* kXEntry = "XEntry";
inline constexpr const char* kOmschr = "Omschr";
inline constexpr const char* kOpm = "Opm";
inline constexpr const char* kGType = "GType";
inline constexpr const char* kKeyNo = "KeyNo";
// User dictionary.
inline constexpr const char* kUserDict = "UserDict";
inline constexpr const char* kUserEsperanto = "Esperanto"; // field and primary index
inline constexpr const char* kVertaling = "Vertaling";     // field and index
// Version table of a language database: one record.
inline constexpr const char* kVersie = "Versie"; // table, and its field holding the edition date
inline constexpr const char* kIndex = "Index";   // true once the sort index exists
// AltSpellings: the variant spelling (StandaardSpelling holds the standard one).
inline constexpr const char* kAltSpelling = "AltSpelling";
// LangConfig: the fonts of a language (PrimaryKey = LangName).
inline constexpr const char* kLangName = "LangName";
inline constexpr const char* kBrowseFontName = "BrowseFontName";
inline constexpr const char* kBrowseFontBold = "BrowseFontBold";
inline constexpr const char* kBrowseFontItalic = "BrowseFontItalic";
inline constexpr const char* kBrowseFontSize = "BrowseFontSize";
inline constexpr const char* kKeyFontName = "KeyFontName";
inline constexpr const char* kKeyFontBold = "KeyFontBold";
inline constexpr const char* kKeyFontItalic = "KeyFontItalic";
inline constexpr const char* kKeyFontSize = "KeyFontSize";
// Inflection tables of a language database, each with PrimaryKey = KeyNo.
inline constexpr const char* kIrregularNouns = "IrregularNouns";
inline constexpr const char* kMeervoud = "Meervoud"; // the plural
inline constexpr const char* kVerkleinvorm = "Verkleinvorm";
inline constexpr const char* kStrongVerbs = "StrongVerbs";
inline constexpr const char* kSPresentForm = "SPresentForm";
inline constexpr const char* kPPresentForm = "PPresentForm";
inline constexpr const char* kSPastForm = "SPastForm";
inline constexpr const char* kPPastForm = "PPastForm";
inline constexpr const char* kPastParticiple = "PastParticiple"; // also of AuxiliaryVerbs
inline constexpr const char* kAuxiliaryVerbs = "AuxiliaryVerbs";
inline constexpr const char* kInfinitief = "Infinitief";
inline constexpr const char* kSubjunctief = "Subjunctief";
inline constexpr const char* kPresentParticiple = "PresentParticiple";
inline constexpr const char* kImperatief1 = "Imperatief1";
inline constexpr const char* kImperatief2 = "Imperatief2";
inline constexpr const char* kSTTIkVorm = "STTIkVorm";
inline constexpr const char* kSTTJijVorm = "STTJijVorm";
inline constexpr const char* kSTTGijVorm = "STTGijVorm";
inline constexpr const char* kSTTHijVorm = "STTHijVorm";
inline constexpr const char* kPTTVorm = "PTTVorm";
inline constexpr const char* kSVTVorm = "SVTVorm";
inline constexpr const char* kSVTGijVorm = "SVTGijVorm";
inline constexpr const char* kPVTVorm = "PVTVorm";
inline constexpr const char* kPrefixes = "Prefixes"; // KeyNo numbers the rows in file order
inline constexpr const char* kPrefix = "Prefix";
inline constexpr const char* kIrregVerbs = "IrregVerbs"; // English
inline constexpr const char* kSingPresent = "SingPresent";
inline constexpr const char* k2ndSingPresent = "2ndSingPresent";
inline constexpr const char* k3rdSingPresent = "3rdSingPresent";
inline constexpr const char* k3rdSingPresent2 = "3rdSingPresent2";
inline constexpr const char* k1stSingPast = "1stSingPast";
inline constexpr const char* k2ndSingPast = "2ndSingPast";
inline constexpr const char* kSingPast = "SingPast";
inline constexpr const char* kPresentPart = "PresentPart";
inline constexpr const char* kPastPart = "PastPart";
} // namespace db

// Where the databases are: the data directory's ESPERANT.MDB; language directory + file base
// + ".MDB"; language directory + the user dictionary file name of the code. A file base or
// code that would not make a plain file name gives "" (the caller reports the file as missing).
std::string EsperantoDatabasePath(const DataState& data);
std::string LanguageDatabasePath(const DataState& data, const std::string& code);
std::string UserDictionaryPath(const DataState& data, const std::string& code);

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
// message naming it, and the program ends.
void OpenDictionaryDatabases(DataState& data, DictionaryDatabases& dbs,
                             const std::function<void()>& openDictionaryFiles = {});

// The steps on their own, for callers that need part of them.
void OpenEsperantoAndSource(DataState& data, DictionaryDatabases& dbs); // steps 1 to 3
void OpenAmbig(DataState& data, DictionaryDatabases& dbs);              // step 4
void OpenTarget(DataState& data, DictionaryDatabases& dbs);             // steps 6 and 7

} // namespace wendra
