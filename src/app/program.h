#pragma once
// One program run: the session and the run-wide state of every module, gathered in one
// object. Program is built once at start-up and hands each window model the parts it needs;
// tests build a fresh one per case.

#include "data/data_state.h"
#include "entry/entry_state.h"
#include "export/export_list.h"
#include "platform/session.h"
#include "script/script_state.h"

namespace wendra {

struct Program : Session {
    Program(Shell& shell, Environment& env) : Session(shell, env) {}

    ScriptState Script{*this};
    DataState Data{*this, Script};
    // What the entry forms hand to the inflection forms.
    EntryState Entry;

    int InfoLanguage = 0;  // row of LanguageTable whose information is shown
    int ExportSource = -1; // list indexes when the export window opens
    int ExportTarget = -1;
    // The character set chosen in the export window, shown by the code chart.
    CharSetChoice ChosenCharSet;
};

} // namespace wendra
