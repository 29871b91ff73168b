#include "data/esperanto_db.h"

#include "app/program.h"
#include "data/dictionary_set.h"
#include "data/file_checks.h"
#include "data/languages.h"
#include "data/sort_index.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace wendra {

std::string EsperantoDatabasePath(const Program& program) { return program.DataDir + kEsperantoDatabaseFile; }

std::string LanguageDatabasePath(const Program& program, const std::string& code) {
    std::string base = FileBaseOf(program, code);
    if (!base.empty() && !IsPlainFileName(base)) return {};
    return LanguageDir(program, base) + base + ".MDB";
}

std::string UserDictionaryPath(const Program& program, const std::string& code) {
    std::string name = UserDictFileName(code);
    std::string base = FileBaseOf(program, code);
    if (!IsPlainFileName(name) || (!base.empty() && !IsPlainFileName(base))) return {};
    return LanguageDir(program, base) + name;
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
    db.CreateTable(db::kUserDict, {FieldDef::Text(db::kUserEsperanto, 60), FieldDef::Text(db::kVertaling, 60)},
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
template <class Open>
auto Trapped(Program& program, const std::string& path, Open&& open) -> decltype(open()) {
    try {
        return open();
    } catch (const WendraError& e) {
        if (e.Number() == kErrNotADatabase) {
            program.Message(e.what(), MsgIcon::Stop);
            program.End();
        }
        ReportOpenError(program, path, e.Number());
    }
}

Database OpenDatabaseAt(Program& program, const std::string& path, const std::string& what, bool readOnly) {
    if (path.empty()) ReportOpenError(program, what, kErrBadFileName);
    return Trapped(program, path, [&] { return Database::Open(path, false, readOnly); });
}

Table OpenTableOf(Program& program, Database& db, const char* name, bool readOnly, const char* index) {
    return Trapped(program, db.Path(), [&] {
        Table t = db.OpenTable(name, readOnly);
        if (index) t.SetIndex(index);
        return t;
    });
}

// A user dictionary, when its file exists: opened read-only with UserDict on `index`.
bool OpenUserDictionary(Program& program, const std::string& code, Database& db, Table& table, const char* index) {
    std::string path = UserDictionaryPath(program, code);
    if (path.empty() || !FileExists(path)) return false;
    db = OpenDatabaseAt(program, path, path, true);
    table = OpenTableOf(program, db, db::kUserDict, true, index);
    return true;
}

} // namespace

void OpenEsperantoAndSource(Program& program, DictionaryDatabases& dbs) {
    const std::string& source = program.Lang.SourceCode;
    program.Lookup.SourceUserDictOpen = false;
    dbs.EsperantoDb = OpenDatabaseAt(program, EsperantoDatabasePath(program), kEsperantoDatabaseFile, false);
    dbs.EspTable = OpenTableOf(program, dbs.EsperantoDb, db::kEsperanto, true, db::kEntry);
    dbs.LangConfig = OpenTableOf(program, dbs.EsperantoDb, db::kLangConfig, false, nullptr);
    if (source == "ES") {
        dbs.AltSpellings = OpenTableOf(program, dbs.EsperantoDb, db::kAltSpellings, true, db::kPrimaryKey);
        dbs.BrowseEnabled = true;
        return;
    }
    const std::string path = LanguageDatabasePath(program, source);
    dbs.SourceDb = OpenDatabaseAt(program, path, FileBaseOf(program, source), false);
    dbs.AltSpellings = OpenTableOf(program, dbs.SourceDb, db::kAltSpellings, true, db::kPrimaryKey);
    dbs.BrowseEnabled = !CheckSortIndex(program, path, dbs.SourceDb, source) && HasSortedDatabase(source);
    program.Lookup.SourceUserDictOpen =
        OpenUserDictionary(program, source, dbs.SourceUserDb, dbs.SourceUserDict, db::kVertaling);
}

void OpenAmbig(Program& program, DictionaryDatabases& dbs) {
    dbs.Ambig = OpenTableOf(program, dbs.EsperantoDb, db::kAmbig, true, db::kPrimaryKey);
    program.Lookup.TargetIsEsperanto = program.Lang.TargetCode == "ES";
}

void OpenTarget(Program& program, DictionaryDatabases& dbs) {
    const std::string& target = program.Lang.TargetCode;
    program.Lookup.TargetUserDictOpen = false;
    const std::string path = LanguageDatabasePath(program, target);
    dbs.TargetDb = OpenDatabaseAt(program, path, FileBaseOf(program, target), false);
    dbs.TransTableOpen = !CheckSortIndex(program, path, dbs.TargetDb, target);
    if (dbs.TransTableOpen) {
        const std::string table = FileBaseOf(program, target);
        dbs.TransTable = OpenTableOf(program, dbs.TargetDb, table.c_str(), true, db::kIndex1);
    }
    if (target != "ES") {
        program.Lookup.TargetUserDictOpen =
            OpenUserDictionary(program, target, dbs.TargetUserDb, dbs.TargetUserDict, db::kUserEsperanto);
    }
}

void OpenDictionaryDatabases(Program& program, DictionaryDatabases& dbs,
                             const std::function<void()>& openDictionaryFiles) {
    OpenEsperantoAndSource(program, dbs);
    OpenAmbig(program, dbs);
    if (openDictionaryFiles) openDictionaryFiles();
    OpenTarget(program, dbs);
}

} // namespace wendra
