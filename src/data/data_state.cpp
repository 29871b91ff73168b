/*
 * Unpacks the run's DataState into the session, language table, sort index record and lookup flags
 * that the functions underneath ask for, one forwarding call per function. Each call passes a part
 * first and not the state, so overload resolution picks the function of the same name over the
 * parts and a forwarder never calls itself. Nothing is checked or kept here.
 */
#include "data/data_state.h"

#include "data/dictionary_set.h"
#include "data/esperanto_db.h"

namespace wendra {

int LoadLanguageTable(DataState& data, ListBox& fromList, ListBox& toList) {
    return LoadLanguageTable(data.S, data.Lang, fromList, toList);
}

std::string DefaultLanguageCode(DataState& data) { return DefaultLanguageCode(data.S, data.Lang); }

std::string FileBaseOf(const DataState& data, const std::string& code) { return FileBaseOf(data.Lang, code); }

// S is a reference member, so a const state still hands on a non-const Session, while Lang turns
// const with the state.
std::string LanguageDir(const DataState& data, const std::string& fileBase) { return LanguageDir(data.S, fileBase); }

int EnableScripts(DataState& data, ScriptSide side, const std::string& code) {
    return EnableScripts(data.Lang, side, code);
}

int LanguageRowOf(const DataState& data, const std::string& code) { return LanguageRowOf(data.Lang, code); }

bool SortIndexUsable(DataState& data, const std::string& file, Database& db, const std::string& code) {
    return SortIndexUsable(data.S, data.Lang, data.SortIndex, file, db, code);
}

std::string EsperantoDatabasePath(const DataState& data) { return EsperantoDatabasePath(data.S); }

std::string LanguageDatabasePath(const DataState& data, const std::string& code) {
    return LanguageDatabasePath(data.S, data.Lang, code);
}

std::string UserDictionaryPath(const DataState& data, const std::string& code) {
    return UserDictionaryPath(data.S, data.Lang, code);
}

// The flags go in by reference as part of the state, so what the opening sets there is seen by
// later lookups with this state.
void OpenEsperantoAndSource(DataState& data, DictionaryDatabases& dbs) {
    OpenEsperantoAndSource(data.S, data.Lang, data.SortIndex, data.Lookup, dbs);
}

void OpenAmbig(DataState& data, DictionaryDatabases& dbs) { OpenAmbig(data.S, data.Lookup, dbs); }

void OpenTarget(DataState& data, DictionaryDatabases& dbs) {
    OpenTarget(data.S, data.Lang, data.SortIndex, data.Lookup, dbs);
}

void OpenDictionarySet(DataState& data, DictionarySet& set, bool practice) {
    OpenDictionarySet(data.S, data.Lang, data.Lookup, set, practice);
}

} // namespace wendra
