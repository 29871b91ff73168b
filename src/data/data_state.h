#pragma once
// The run-wide state of the data module: the language registry, the sort index checks and the
// lookup flags. One instance per run (Program::Data); the functions that read the language
// list, the dictionaries and the databases take it, and through it the script state and the
// session.

#include "data/dictionary_set.h"
#include "data/languages.h"
#include "data/sort_index.h"
#include "platform/session.h"
#include "script/script_state.h"

namespace wendra {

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

} // namespace wendra
