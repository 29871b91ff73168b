/*
 * Keeps the list of installed languages and answers questions about a language by its
 * two-character code. LoadLanguageTable fills LanguageTable from the language list, and the
 * lookups of file base and row then walk that table, so they find nothing until it has run.
 * Scripts, sort rule and transcription come from the traits of the code and need no table. Codes
 * are compared with case throughout.
 */
#include "data/languages.h"

#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/items.h"
#include "platform/session.h"

#include <cstring>

namespace wendra {

namespace {

// A two-character code, cut or padded with blanks.
std::string NormaliseCode(std::string code) {
    // E becomes E and a blank, ENG becomes EN, so every code stored in the table has exactly two
    // characters.
    code.resize(2, ' ');
    return code;
}

// Codes and file bases end up in file names; anything that could leave the data directory
// is refused.
bool IsSafeCode(const std::string& code) {
    for (unsigned char c : code)
        if (c == '/' || c == '\\' || c == '.' || c < 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

std::string CodeForLanguagePrefix(const std::string& prefix) {
    static const char* const kPrefixes[][2] = {
        {"af", "AF"}, {"be", "WR"}, {"bg", "BU"}, {"ca", "CA"}, {"cs", "TS"}, {"da", "DE"}, {"de", "DU"}, {"en", "EN"},
        {"es", "SP"}, {"eu", "BA"}, {"fi", "FI"}, {"fr", "FR"}, {"hr", "SK"}, {"sr", "SK"}, {"in", "IN"}, {"is", "IJ"},
        {"it", "IT"}, {"et", "ET"}, {"lt", "LI"}, {"lv", "LV"}, {"nl", "NL"}, {"no", "DN"}, {"pl", "PL"}, {"pt", "PO"},
        {"ro", "RO"}, {"ru", "RU"}, {"sk", "SL"}, {"sl", "SV"}, {"sv", "ZW"}, {"sq", "AL"}, {"tr", "TU"}, {"uk", "UK"},
    };
    // Only the first two letters count, and case matters: eng gives EN, ENG gives nothing. The
    // answers are this program's own codes, so sk gives SL while hr and sr give SK.
    std::string two = prefix.substr(0, 2);
    for (const auto& p : kPrefixes)
        if (two == p[0]) return p[1];
    return "";
}

std::string DefaultLanguageCode(const Session& session, LanguageState& languages) {
    languages.DecimalSeparator = IntlProfileString(session.Env, "sDecimal", ".");
    return CodeForLanguagePrefix(IntlProfileString(session.Env, "sLanguage", "eng"));
}

int LoadLanguageTable(Session& session, LanguageState& languages, ListBox& fromList, ListBox& toList) {
    const std::string path = session.DataDir + kLanguageListFile;
    if (!FileExists(path)) {
        ReportMissingFile(session, path);
        session.Windows.Unload(WindowKind::MainWin);
        session.EndOnError();
    }
    const std::string defaultCode = DefaultLanguageCode(session, languages);

    struct Record {
        std::string Name, Code, Base;
        bool HasNotes = false;
    };
    // Records are gathered here before the table or a list box is touched, so an error halfway
    // through the file leaves those unchanged.
    std::vector<Record> records;
    try {
        // First pass: read every record and test its notes file.
        ItemReader reader = ItemReader::FromFile(path);
        std::int64_t n = reader.ReadInt();
        for (std::int64_t i = 0; i < n; ++i) {
            Record r;
            r.Name = reader.ReadString();
            r.Code = NormaliseCode(reader.ReadString());
            r.Base = reader.ReadString();
            // Tested before the path below is built from the base. A refused record keeps HasNotes
            // false, so the second pass drops it.
            if (!IsPlainFileName(r.Base) || !IsSafeCode(r.Code)) {
                session.Message("The language list " + path + " names \"" + r.Base + "\" (code \"" + r.Code +
                                    "\"), which is not a plain file name; that language is left out.",
                                MsgIcon::Exclamation);
            } else {
                r.HasNotes = FileExists(LanguageDir(session, r.Base) + r.Base + kNotesExt);
            }
            records.push_back(std::move(r));
        }
    } catch (const WendraError& e) {
        ReportErrorAndEnd(session, path, e.Number());
    }

    // Second pass: the rows whose notes file existed.
    languages.LanguageTable.clear();
    int preselect = -1;
    for (const auto& r : records) {
        if (!r.HasNotes) continue;
        // Table row and list entries are added together, so a list index is also a table index as
        // long as the boxes come in empty and AddItem appends.
        languages.LanguageTable.push_back({r.Name, r.Code, r.Base});
        fromList.AddItem(r.Name);
        toList.AddItem(r.Name);
        if (r.Code == defaultCode) preselect = static_cast<int>(languages.LanguageTable.size()) - 1;
    }
    fromList.ListIndex = preselect;
    toList.ListIndex = preselect;
    return preselect;
}

std::string FileBaseOf(const LanguageState& languages, const std::string& code) {
    for (const auto& row : languages.LanguageTable)
        if (row.Code == code) return row.FileBase;
    return "";
}

int LanguageRowOf(const LanguageState& languages, const std::string& code) {
    // Counts from 1, unlike the list index of LoadLanguageTable: the third row gives 3, which
    // leaves 0 for a code not found.
    for (std::size_t i = 0; i < languages.LanguageTable.size(); ++i)
        if (languages.LanguageTable[i].Code == code) return static_cast<int>(i) + 1;
    return 0;
}

std::string LanguageDir(const Session& session, const std::string& fileBase) {
    if (!fileBase.empty() && DirExists(session, fileBase)) {
        auto found = FindCaseInsensitive(session.DataDir + fileBase);
        return (found ? *found : session.DataDir + fileBase) + kPathSeparator;
    }
    return session.DataDir;
}

int PrimaryScript(const std::string& code) { return TraitsOf(code).Script; }

int EnableScripts(LanguageState& languages, ScriptSide side, const std::string& code) {
    // Any other side would index outside the two entries of Sides, so it gets its primary script
    // back and marks nothing.
    if (side != kSourceSide && side != kTargetSide) return PrimaryScript(code);
    auto& flags = languages.ScriptAvailable[side];
    int primary = PrimaryScript(code);
    // Flags are only added here; those of an earlier language stay until ClearScriptAvailable
    // runs.
    flags[static_cast<std::size_t>(primary)] = true;
    if (side == kTargetSide) {
        if (primary != kScriptHebrew) flags[kScriptLatin] = true;
        if (primary == kScriptThai || primary == kScriptLao) flags[kScriptPhonetic] = true;
    }
    return primary;
}

bool HasSortedDatabase(const std::string& code) { return !TraitsOf(code).SortedTable.empty(); }

int TranscriptionKind(const std::string& code) { return TraitsOf(code).TranscriptionKind; }

std::string UserDictFileName(const std::string& code) {
    // The digits keep codes that differ only in case apart where file names ignore case: EN gives
    // EN00 and En gives En01, before the extension.
    auto digit = [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return std::toupper(u) == u ? '0' : '1';
    };
    std::string name = code;
    name += code.empty() ? '0' : digit(code.front());
    name += code.empty() ? '0' : digit(code.back());
    return name + kDatabaseExt;
}

std::optional<DatabaseEditionInfo> DatabaseEdition(const std::string& code) {
    const LanguageTraits& traits = TraitsOf(code);
    if (traits.SortedTable.empty()) return std::nullopt;
    DatabaseEditionInfo info;
    info.TableName = traits.SortedTable;
    const std::string d(traits.OldestEdition);
    // The date is eight digits, day, month and year: 05111997 gives 5, 11 and 1997. stoi throws on
    // a part that is empty or does not start with a number, so traits that name a sorted table
    // need a full date too.
    info.Day = std::stoi(d.substr(0, 2));
    info.Month = std::stoi(d.substr(2, 2));
    info.Year = std::stoi(d.substr(4, 4));
    return info;
}

std::optional<DatabaseEditionInfo> SortedDatabaseOf(const LanguageState& lang, const std::string& code) {
    // A code with traits of its own is answered by them alone, even when they name no sorted
    // table; the language list is not tried after that.
    if (HasOwnTraits(code)) return DatabaseEdition(code);
    for (const auto& row : lang.LanguageTable)
        if (row.Code == code && !row.FileBase.empty()) return DatabaseEditionInfo{row.FileBase, 0, 0, 0, false};
    return std::nullopt;
}

SortRule SortRuleOf(const std::string& code) { return TraitsOf(code).Sort; }

} // namespace wendra
