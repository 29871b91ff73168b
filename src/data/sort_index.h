#pragma once
// The sort index of a language database. Every record of the translation table gets a key
// `CWoord` (SortKey of its headword `XEntry`) and a rank `Volgorde` (0, 1, 2 ... in key
// order), so that the browser can seek by key and page by rank. Creating it walks the table
// twice, so it is done once per database and recorded in the version table `Versie`.

#include <cstdint>
#include <functional>
#include <string>

namespace wendra {

class Database;
struct LanguageState;
struct Session;

// Run-wide state of the sort index checks (one instance, DataState::SortIndex).
struct SortIndexState {
    // The database file SortIndexUsable tested last in this run ("" at first), and whether its
    // index was found usable.
    std::string LastTestedFile;
    bool LastUsable = false;
};

// Checks that a language database has a usable sort index, offering to create it when it has
// none. `file` names the database in the messages. True when the index can be used (it existed
// or was created); false when the language has no sorted database, the database is older than
// the oldest acceptable edition, the user declined creation, or the version table could not be
// read or the creation failed. A second check of the same file in a row asks nothing: it gives
// the earlier answer (or false for an edition that is too old). `state` remembers the last check;
// `languages` gives the decimal separator of the progress window.
bool SortIndexUsable(Session& session, const LanguageState& languages, SortIndexState& state, const std::string& file,
                     Database& db, const std::string& code);

// Adds the sort fields and indexes to `table` and fills them, showing the progress window and
// letting pending events run after every record. Throws WendraError when the fields exist
// already or the database fails; the database is then left as it was.
void CreateSortIndex(Session& session, const LanguageState& languages, const std::string& table, Database& db,
                     const std::string& code);

// Progress of BuildSortIndex: each phase (1 or 2) starts with done = 0; then it is called once
// per record with done = 1 .. total.
using SortIndexProgress = std::function<void(int phase, std::int64_t done, std::int64_t total)>;

// CreateSortIndex without windows: the same fields, indexes and values, in one transaction.
void BuildSortIndex(Database& db, const std::string& table, const std::string& code,
                    const SortIndexProgress& progress = {});

// For databases built by tools: builds the sort index on the language's table (the table name
// the registry gives for `code`) and records it in `Versie`. Throws WendraError when the code
// has no sorted database or the database fails.
void IndexLanguageDatabase(Database& db, const std::string& code, const SortIndexProgress& progress = {});
// The same on a named table: for a language added by data alone, whose file base names it.
void IndexLanguageTable(Database& db, const std::string& table, const std::string& code,
                        const SortIndexProgress& progress = {});

// Creates the version table `Versie` with its one record: the edition date and the flag that
// says whether the sort index exists.
void CreateVersionTable(Database& db, int year, int month, int day, bool indexed = false);
// Sets the sort index flag of the version record.
void SetSortIndexFlag(Database& db, bool indexed = true);

// A date in the long form of the user interface: "Tuesday, December 01, 1998".
std::string LongDateText(int year, int month, int day);

} // namespace wendra
