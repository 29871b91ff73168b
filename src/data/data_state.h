#pragma once
// The run-wide state of the data module: the language registry, the sort index checks and the
// lookup flags. One instance per run (Program::Data), with the session and the script state
// beside it. The parts it holds (languages.h, sort_index.h, lookup_flags.h) and the functions
// over them take only what they need and never this state; the overloads below pass this
// state's parts on, for the windows, which hold the one state.

#include "data/languages.h"
#include "data/lookup_flags.h"
#include "data/sort_index.h"
#include "platform/session.h"
#include "script/char_num.h"
#include "script/script_state.h"

#include <span>
#include <string>

namespace wendra {

class Database;
struct DictionaryDatabases;
struct DictionarySet;
struct ListBox;

struct DataState {
    DataState(Session& session, ScriptState& script) : S(session), Script(script) {}
    DataState(const DataState&) = delete;
    DataState& operator=(const DataState&) = delete;

    Session& S;
    ScriptState& Script;

    LanguageState Lang;
    SortIndexState SortIndex;
    LookupFlags Lookup;
};

// The language registry (languages.h) on the run's language table.
int LoadLanguageTable(DataState& data, ListBox& fromList, ListBox& toList);
std::string DefaultLanguageCode(DataState& data);
std::string FileBaseOf(const DataState& data, const std::string& code);
std::string LanguageDir(const DataState& data, const std::string& fileBase);
int EnableScripts(DataState& data, ScriptSide side, const std::string& code);
int LanguageRowOf(const DataState& data, const std::string& code);

// The sort index check (sort_index.h) with the run's record of the last check.
bool SortIndexUsable(DataState& data, const std::string& file, Database& db, const std::string& code);

// The databases (esperanto_db.h) of the run's languages, setting the run's lookup flags.
std::string EsperantoDatabasePath(const DataState& data);
std::string LanguageDatabasePath(const DataState& data, const std::string& code);
std::string UserDictionaryPath(const DataState& data, const std::string& code);
void OpenEsperantoAndSource(DataState& data, DictionaryDatabases& dbs);
void OpenAmbig(DataState& data, DictionaryDatabases& dbs);
void OpenTarget(DataState& data, DictionaryDatabases& dbs);

// The dictionary set (dictionary_set.h) with the run's languages and lookup flags.
void OpenDictionarySet(DataState& data, DictionarySet& set, bool practice);

} // namespace wendra
