#pragma once
// The language registry: the installed languages read from the language list, the names
// derived from a language's file base, and the fixed per-code tables (scripts, sorted
// databases and their oldest editions, transcriptions, user dictionary names).

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace wendra {

struct Program;
struct ListBox;

// Script numbers; stored in settings and used as indexes, so they are fixed.
enum Script : int {
    kScriptCyrillic = 1,
    kScriptIrish = 2,
    kScriptGreek = 3,
    kScriptLatin = 4,
    kScriptRunic = 5,
    kScriptThai = 6,
    kScriptLao = 7,
    kScriptPhonetic = 8,
    kScriptHebrew = 9,
    kScriptArabic = 10,
    kScriptDevanagari = 11,
};
inline constexpr int kScriptCount = 11;

// Keyboard map and accent table file names of a script ("" when the script has none).
const char* KeyMapFileName(int script);
const char* AccentTableFileName(int script);

struct LanguageRow {
    std::string Name;     // display name
    std::string Code;     // two characters, case significant
    std::string FileBase; // at most eight characters
};

// Sort key rules of the language databases.
enum class SortRule {
    Default,
    Albanian,
    DanishNorwegian,
    FinnishSwedish,
    Frisian,
    Hungarian,
    Icelandic,
    Dutch,
    OldEnglish,
    SpanishPapiamento,
    Polish,
    Russian,
    Tagalog,
    Czech,
    Turkish,
    Yucatec,
};

struct DatabaseEditionInfo {
    std::string TableName;
    int Day = 0;
    int Month = 0;
    int Year = 0;
};

// The registry state of the run (one instance, in Program).
struct LanguageState {
    std::vector<LanguageRow> LanguageTable;
    std::string SourceCode;
    std::string TargetCode;
    std::string DecimalSeparator = ".";
    int CurrentScript = kScriptLatin;
    // ScriptAvailable[side][script]: side 1 source (input), side 2 target (output).
    std::array<std::array<bool, kScriptCount + 1>, 3> ScriptAvailable{};

    void ClearScriptAvailable() {
        for (auto& side : ScriptAvailable) side.fill(false);
    }
};

// Reads the language list into LanguageTable and both lists; returns the list index to
// preselect (or -1). A missing list, a read error or a file base that is not a plain file
// name is reported and ends the program (throws ProgramEnd).
int LoadLanguageTable(Program& program, ListBox& fromList, ListBox& toList);
// The code chosen by the user's language, or ""; stores the decimal separator.
std::string DefaultLanguageCode(Program& program);
std::string CodeForLanguagePrefix(const std::string& prefix);

std::string FileBaseOf(const Program& program, const std::string& code);
std::string LanguageDir(const Program& program, const std::string& fileBase);
int PrimaryScript(const std::string& code);
int EnableScripts(Program& program, int side, const std::string& code);
bool HasSortedDatabase(const std::string& code);
int TranscriptionKind(const std::string& code);
std::string UserDictFileName(const std::string& code);
std::optional<DatabaseEditionInfo> DatabaseEdition(const std::string& code);
SortRule SortRuleOf(const std::string& code);
// Row (from 1) of the first LanguageTable row with this code, or 0.
int LanguageRowOf(const Program& program, const std::string& code);

} // namespace wendra
