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

struct CodeRule {
    const char* Code;
    const char* TableName; // "" when the language has no sorted database
    const char* Edition;   // ddmmyyyy
    SortRule Sort;
};

// The languages with a translation database and a sort index.
constexpr CodeRule kSortedDatabases[] = {
    {"AF", "Afrikaan", "30111998", SortRule::Default},
    {"AL", "Albanian", "10121998", SortRule::Albanian},
    {"Bv", "Bavarian", "08121998", SortRule::Default},
    {"CA", "Catalan", "08121998", SortRule::Default},
    {"DE", "Danish", "29111998", SortRule::DanishNorwegian},
    {"DN", "Norwgian", "30111998", SortRule::DanishNorwegian},
    {"DU", "German", "01121998", SortRule::Default},
    {"EN", "English", "29111998", SortRule::Default},
    {"FI", "Finnish", "02121998", SortRule::FinnishSwedish},
    {"FR", "French", "19121997", SortRule::Default},
    {"FS", "Frisian", "09121998", SortRule::Frisian},
    {"HO", "Hngarian", "02041999", SortRule::Hungarian},
    {"IJ", "Iceland", "12121998", SortRule::Icelandic},
    {"IN", "Indonesi", "09121998", SortRule::Default},
    {"IT", "Italian", "09121998", SortRule::Default},
    {"JA", "Japanese", "06021999", SortRule::Default},
    {"LA", "Latin", "09121998", SortRule::Default},
    {"Ld", "Lombard", "09121998", SortRule::Default},
    {"MY", "Malay", "09121998", SortRule::Default},
    {"NL", "Dutch", "29111998", SortRule::Dutch},
    {"OE", "OldEng", "30111998", SortRule::OldEnglish},
    {"PA", "Papiamen", "08121998", SortRule::SpanishPapiamento},
    {"PL", "Polish", "10121998", SortRule::Polish},
    {"PO", "Portug", "30111998", SortRule::Default},
    {"RU", "Russian", "03121998", SortRule::Russian},
    {"SG", "Scottish", "09121998", SortRule::Default},
    {"SP", "Spanish", "07121998", SortRule::SpanishPapiamento},
    {"SR", "Sranan", "10121998", SortRule::Default},
    {"SW", "Swahili", "10121998", SortRule::Default},
    {"TG", "Tagalog", "10121998", SortRule::Tagalog},
    {"TS", "Czech", "13031999", SortRule::Czech},
    {"TU", "Turkish", "22051999", SortRule::Turkish},
    {"YT", "Yucatec", "23011999", SortRule::Yucatec},
    {"ZW", "Swedish", "30111998", SortRule::FinnishSwedish},
};

const CodeRule* FindRule(const std::string& code) {
    for (const auto& r : kSortedDatabases)
        if (code == r.Code) return &r;
    return nullptr;
}

bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

// A two-character code, cut or padded with blanks.
std::string NormaliseCode(std::string code) {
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
        session.End();
    }
    const std::string defaultCode = DefaultLanguageCode(session, languages);

    struct Record {
        std::string Name, Code, Base;
        bool HasNotes = false;
    };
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

int PrimaryScript(const std::string& code) {
    if (IsOneOf(code, {"BU", "RU", "SK", "UK"})) return kScriptCyrillic;
    if (IsOneOf(code, {"KG", "NG"})) return kScriptGreek;
    if (code == "TH") return kScriptThai;
    if (code == "LO") return kScriptLao;
    if (code == "IG") return kScriptIrish;
    if (IsOneOf(code, {"HE", "YI"})) return kScriptHebrew;
    if (code == "PE") return kScriptArabic;
    if (code == "SA") return kScriptDevanagari;
    return kScriptLatin;
}

int EnableScripts(LanguageState& languages, ScriptSide side, const std::string& code) {
    if (side != kSourceSide && side != kTargetSide) return PrimaryScript(code);
    auto& flags = languages.ScriptAvailable[side];
    int primary = PrimaryScript(code);
    flags[static_cast<std::size_t>(primary)] = true;
    if (side == kTargetSide) {
        if (primary != kScriptHebrew) flags[kScriptLatin] = true;
        if (primary == kScriptThai || primary == kScriptLao) flags[kScriptPhonetic] = true;
    }
    return primary;
}

bool HasSortedDatabase(const std::string& code) { return FindRule(code) != nullptr; }

int TranscriptionKind(const std::string& code) { return IsOneOf(code, {"LO", "TH", "PE"}) ? 2 : 0; }

std::string UserDictFileName(const std::string& code) {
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
    const CodeRule* r = FindRule(code);
    if (!r) return std::nullopt;
    DatabaseEditionInfo info;
    info.TableName = r->TableName;
    std::string d = r->Edition;
    info.Day = std::stoi(d.substr(0, 2));
    info.Month = std::stoi(d.substr(2, 2));
    info.Year = std::stoi(d.substr(4, 4));
    return info;
}

SortRule SortRuleOf(const std::string& code) {
    const CodeRule* r = FindRule(code);
    return r ? r->Sort : SortRule::Default;
}

} // namespace wendra
