#pragma once
// The accent keys (Ctrl+A acute, Ctrl+G grave, ...) and the reverse search of the accent
// tables: which base letter and accent kind give a composed letter.

#include "script/char_num.h"

#include <optional>

namespace wendra {

struct Session;

// The letter of the Ctrl key that adds accent `kind` (1 to 11): A G C D L B S Q P U T.
char AccentKeyLetter(int kind);

struct AccentSource {
    CharNum Base = 0;
    int Kind = 0;
};

// Searches the accent table of `script` (Latin, Cyrillic, Irish and Greek) for the record that
// holds `composed` after its base. A missing table is reported ("The file ... could not be
// opened.") and gives nullopt, as does a number found in no record.
std::optional<AccentSource> FindAccentSource(Session& session, int script, CharNum composed);

} // namespace wendra
