#pragma once
// The language registry: the installed languages read from the language list, the names
// derived from a language's file base, and the per-code answers of the language traits
// (script/language_traits.h: scripts, sorted databases and their oldest editions,
// transcriptions) with the user dictionary names.

#include "script/language_traits.h"
#include "script/scripts.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace wendra {

struct ListBox;
struct Session;

struct LanguageRow {
    std::string Name;     // display name
    std::string Code;     // two characters, case significant
    std::string FileBase; // at most eight characters
};

struct DatabaseEditionInfo {
    std::string TableName;
    int Day = 0;
    int Month = 0;
    int Year = 0;
    // False for a language added by data alone: it has no oldest edition, and its database is
    // sorted only when it comes with the sort index (none is offered to be made).
    bool FromTraits = true;
};

// The two sides of a lookup: the source language is typed in, the target is written out.
enum ScriptSide : int { kSourceSide = 1, kTargetSide = 2 };

// The scripts a side may write in, by script number.
using ScriptFlags = std::array<bool, kScriptCount + 1>;

// Which scripts each side may write in: ScriptAvailable[side][script].
struct ScriptAvailability {
    std::array<ScriptFlags, 2> Sides{};

    ScriptFlags& operator[](ScriptSide side) { return Sides[static_cast<std::size_t>(side - kSourceSide)]; }
    const ScriptFlags& operator[](ScriptSide side) const { return Sides[static_cast<std::size_t>(side - kSourceSide)]; }
};

// The registry state of the run (one instance, DataState::Lang).
struct LanguageState {
    std::vector<LanguageRow> LanguageTable;
    std::string DecimalSeparator = ".";
    ScriptAvailability ScriptAvailable;

    void ClearScriptAvailable() {
        for (auto& side : ScriptAvailable.Sides) side.fill(false);
    }
};

// Reads the language list into LanguageTable and both lists; returns the list index to
// preselect (or -1). A missing list, a read error or a file base that is not a plain file
// name is reported and ends the program (throws ProgramEnd).
int LoadLanguageTable(Session& session, LanguageState& languages, ListBox& fromList, ListBox& toList);
// The code chosen by the user's language, or ""; stores the decimal separator.
std::string DefaultLanguageCode(const Session& session, LanguageState& languages);
std::string CodeForLanguagePrefix(const std::string& prefix);

// The file base of a code in the language table, or "".
std::string FileBaseOf(const LanguageState& languages, const std::string& code);
// The folder of the data directory named by a file base (with its separator), or the data
// directory itself when there is none.
std::string LanguageDir(const Session& session, const std::string& fileBase);
int PrimaryScript(const std::string& code);
// Marks the scripts `side` may write in for the language `code` (its primary script; for the
// target also Latin unless Hebrew, and phonetic for Thai and Lao) and returns the primary script.
int EnableScripts(LanguageState& languages, ScriptSide side, const std::string& code);
bool HasSortedDatabase(const std::string& code);
int TranscriptionKind(const std::string& code);
std::string UserDictFileName(const std::string& code);
std::optional<DatabaseEditionInfo> DatabaseEdition(const std::string& code);
// The sorted database of an installed language: DatabaseEdition for a language with traits of
// its own; for a language of the language list without them (one added by data alone) the table
// its file base names, of any edition (FromTraits false). Nothing for other codes.
std::optional<DatabaseEditionInfo> SortedDatabaseOf(const LanguageState& lang, const std::string& code);
SortRule SortRuleOf(const std::string& code);
// Row (from 1) of the first LanguageTable row with this code, or 0.
int LanguageRowOf(const LanguageState& languages, const std::string& code);

} // namespace wendra
