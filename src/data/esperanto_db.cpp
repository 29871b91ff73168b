#include "data/esperanto_db.h"

#include "data/data_state.h"
#include "data/dictionary_set.h"
#include "data/languages.h"
#include "data/sort_index.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "script/language_traits.h"

namespace wendra {

std::string EsperantoDatabasePath(const DataState& data) { return data.S.DataDir + kEsperantoDatabaseFile; }

std::string LanguageDatabasePath(const DataState& data, const std::string& code) {
    std::string base = FileBaseOf(data, code);
    if (!base.empty() && !IsPlainFileName(base)) return {};
    return LanguageDir(data, base) + base + kDatabaseExt;
}

std::string UserDictionaryPath(const DataState& data, const std::string& code) {
    std::string name = UserDictFileName(code);
    std::string base = FileBaseOf(data, code);
    if (!IsPlainFileName(name) || (!base.empty() && !IsPlainFileName(base))) return {};
    return LanguageDir(data, base) + name;
}

bool SeekExactWord(Table& table, std::string_view field, const std::vector<FieldValue>& keys) {
    table.Seek("=", keys);
    if (table.NoMatch()) return false;
    const std::string word = keys.back().AsText();
    if (table.Field(field).AsText() == word) return true;
    table.MoveNext();
    return table.HasCurrent() && table.Field(field).AsText() == word;
}

Database CreateUserDictionary(const std::string& path) {
    Database db = Database::Create(path);
    db.CreateTable(
        db::kUserDict, {FieldDef::Text(db::kUserEsperanto, 60), FieldDef::Text(db::kVertaling, 60)},
        {{db::kUserEsperanto, {db::kUserEsperanto}, true, true}, {db::kVertaling, {db::kVertaling}, false, false}});
    return db;
}

void DictionaryDatabases::Close() {
    SourceUserDict.Close();
    SourceUserDb.Close();
    TargetUserDict.Close();
    TargetUserDb.Close();
    LangConfig.Close();
    AltSpellings.Close();
    Ambig.Close();
    TransTable.Close();
    TransTableOpen = false;
    RemarkTable.Close();
    TargetDb.Close();
    EspTable.Close();
    SourceDb.Close();
    EsperantoDb.Close();
}

void DictionaryDatabases::Bind(LookupTables& tables) {
    tables.Ambig = Ambig.IsOpen() ? &Ambig : nullptr;
    tables.SourceUserDict = SourceUserDict.IsOpen() ? &SourceUserDict : nullptr;
    tables.TargetUserDict = TargetUserDict.IsOpen() ? &TargetUserDict : nullptr;
}

namespace {

// The error trap of the opening: `path` names the file being opened. A file that is not a
// database of this program is reported with the engine's message, which names it and says
// what it is; every other failure goes to the fatal open-error report.
template <class Open> auto Trapped(DataState& data, const std::string& path, Open&& open) -> decltype(open()) {
    try {
        return open();
    } catch (const WendraError& e) {
        if (e.Number() == kErrNotADatabase) {
            data.S.Message(e.what(), MsgIcon::Stop);
            data.S.End();
        }
        ReportOpenError(data.S, path, e.Number());
    }
}

Database OpenDatabaseAt(DataState& data, const std::string& path, const std::string& what, bool readOnly) {
    if (path.empty()) ReportOpenError(data.S, what, kErrBadFileName);
    return Trapped(data, path, [&] { return Database::Open(path, false, readOnly); });
}

Table OpenTableOf(DataState& data, Database& db, const char* name, bool readOnly, const char* index) {
    return Trapped(data, db.Path(), [&] {
        Table t = db.OpenTable(name, readOnly);
        if (index) t.SetIndex(index);
        return t;
    });
}

// A user dictionary, when its file exists: opened read-only with UserDict on `index`.
bool OpenUserDictionary(DataState& data, const std::string& code, Database& db, Table& table, const char* index) {
    std::string path = UserDictionaryPath(data, code);
    if (path.empty() || !FileExists(path)) return false;
    db = OpenDatabaseAt(data, path, path, true);
    table = OpenTableOf(data, db, db::kUserDict, true, index);
    return true;
}

} // namespace

void OpenEsperantoAndSource(DataState& data, DictionaryDatabases& dbs) {
    const std::string& source = data.S.SourceCode;
    data.Lookup.SourceUserDictOpen = false;
    dbs.EsperantoDb = OpenDatabaseAt(data, EsperantoDatabasePath(data), kEsperantoDatabaseFile, false);
    dbs.EspTable = OpenTableOf(data, dbs.EsperantoDb, db::kEsperanto, true, db::kEntry);
    dbs.LangConfig = OpenTableOf(data, dbs.EsperantoDb, db::kLangConfig, false, nullptr);
    if (source == kEsperantoCode) {
        dbs.AltSpellings = OpenTableOf(data, dbs.EsperantoDb, db::kAltSpellings, true, db::kPrimaryKey);
        dbs.BrowseEnabled = true;
        return;
    }
    const std::string path = LanguageDatabasePath(data, source);
    dbs.SourceDb = OpenDatabaseAt(data, path, FileBaseOf(data, source), false);
    dbs.AltSpellings = OpenTableOf(data, dbs.SourceDb, db::kAltSpellings, true, db::kPrimaryKey);
    dbs.BrowseEnabled = SortIndexUsable(data, path, dbs.SourceDb, source) && SortedDatabaseOf(data.Lang, source);
    data.Lookup.SourceUserDictOpen =
        OpenUserDictionary(data, source, dbs.SourceUserDb, dbs.SourceUserDict, db::kVertaling);
}

void OpenAmbig(DataState& data, DictionaryDatabases& dbs) {
    dbs.Ambig = OpenTableOf(data, dbs.EsperantoDb, db::kAmbig, true, db::kPrimaryKey);
    data.Lookup.TargetIsEsperanto = data.S.TargetCode == kEsperantoCode;
}

void OpenTarget(DataState& data, DictionaryDatabases& dbs) {
    const std::string& target = data.S.TargetCode;
    data.Lookup.TargetUserDictOpen = false;
    const std::string path = LanguageDatabasePath(data, target);
    dbs.TargetDb = OpenDatabaseAt(data, path, FileBaseOf(data, target), false);
    dbs.TransTableOpen = SortIndexUsable(data, path, dbs.TargetDb, target);
    if (dbs.TransTableOpen) {
        const std::string table = FileBaseOf(data, target);
        dbs.TransTable = OpenTableOf(data, dbs.TargetDb, table.c_str(), true, db::kIndex1);
    } else if (target != kEsperantoCode) {
        try {
            dbs.RemarkTable = dbs.TargetDb.OpenTable(FileBaseOf(data, target), true);
            dbs.RemarkTable.SetIndex(db::kIndex1);
        } catch (const WendraError&) {
            dbs.RemarkTable = Table(); // no translation table: the lines go without remarks
        }
    }
    if (target != kEsperantoCode) {
        data.Lookup.TargetUserDictOpen =
            OpenUserDictionary(data, target, dbs.TargetUserDb, dbs.TargetUserDict, db::kUserEsperanto);
    }
}

void OpenDictionaryDatabases(DataState& data, DictionaryDatabases& dbs,
                             const std::function<void()>& openDictionaryFiles) {
    OpenEsperantoAndSource(data, dbs);
    OpenAmbig(data, dbs);
    if (openDictionaryFiles) openDictionaryFiles();
    OpenTarget(data, dbs);
}

} // namespace wendra
