/*
 * Works out where the dictionary databases lie and opens them as one set for a lookup between two
 * languages. The path builders turn a language code into a file base and then a file path; the
 * opening steps pass those paths through one error trap, so a required database that fails to open
 * ends the program, while an absent user dictionary is passed over. What is opened lands in
 * DictionaryDatabases, and Bind then gives the lookups pointers into it. The Esperanto database
 * has to be open before the Ambig step, since that table is read from it.
 */
#include "data/esperanto_db.h"

#include "data/languages.h"
#include "data/lookup_flags.h"
#include "data/sort_index.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/session.h"
#include "script/language_traits.h"

#include <filesystem>

namespace wendra {

std::string EsperantoDatabasePath(const Session& session) { return session.DataDir + kEsperantoDatabaseFile; }

std::string LanguageDatabasePath(const Session& session, const LanguageState& languages, const std::string& code) {
    std::string base = FileBaseOf(languages, code);
    // The base becomes both folder and file name, so it is checked before the path is built:
    // ENGLISH gives the folder ENGLISH, when there is one, and in it ENGLISH.MDB.
    if (!base.empty() && !IsPlainFileName(base)) return {};
    return LanguageDir(session, base) + base + kDatabaseExt;
}

std::string UserDictionaryPath(const Session& session, const LanguageState& languages, const std::string& code) {
    std::string name = UserDictFileName(code);
    std::string base = FileBaseOf(languages, code);
    if (!IsPlainFileName(name) || (!base.empty() && !IsPlainFileName(base))) return {};
    const std::string languageDir = LanguageDir(session, base);
    if (session.UserDir.empty()) return languageDir + name;
    // The user's own folder keeps the installation's layout: the language's folder when the
    // installation has one (as a per-user copy of it had), else the folder itself.
    if (languageDir.size() <= session.DataDir.size()) return session.UserDir + name;
    // With DataDir /data/ and languageDir /data/ENGLISH/ the folder is ENGLISH/, whose last
    // separator is dropped for ResolvePath and put back after it. The cut goes by length, so it
    // relies on LanguageDir answering with a path that starts with DataDir.
    const std::string folder = languageDir.substr(session.DataDir.size());
    return ResolvePath(session.UserDir + folder.substr(0, folder.size() - 1)) + kPathSeparator + name;
}

bool SeekExactWord(Table& table, std::string_view field, const std::vector<FieldValue>& keys) {
    table.Seek("=", keys);
    if (table.NoMatch()) return false;
    const std::string word = keys.back().AsText();
    if (table.Field(field).AsText() == word) return true;
    // With Polish stored before polish, a seek for polish lands on Polish and this one step
    // reaches the exact word. When the answer is still false the cursor has moved on, perhaps past
    // the last record, so the caller must not read fields from it.
    table.MoveNext();
    return table.HasCurrent() && table.Field(field).AsText() == word;
}

Database CreateUserDictionary(const std::string& path) {
    // The language's folder in the user's data folder is made with the first dictionary.
    std::error_code ec;
    if (!DirectoryOf(path).empty()) std::filesystem::create_directories(DirectoryOf(path), ec);
    Database db = Database::Create(path);
    db.CreateTable(
        db::kUserDict, {FieldDef::Text(db::kUserEsperanto, 60), FieldDef::Text(db::kVertaling, 60)},
        {{db::kUserEsperanto, {db::kUserEsperanto}, true, true}, {db::kVertaling, {db::kVertaling}, false, false}});
    return db;
}

// Tables close before the database they belong to. AltSpellings may come from either SourceDb or
// EsperantoDb, so it goes ahead of both. Pointers given out by Bind are not reset here; calling
// Bind again turns them to null.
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

// The pointers lead into this object, so it must neither move nor be destroyed while the lookups
// use them.
void DictionaryDatabases::Bind(LookupTables& tables) {
    tables.Ambig = Ambig.IsOpen() ? &Ambig : nullptr;
    tables.SourceUserDict = SourceUserDict.IsOpen() ? &SourceUserDict : nullptr;
    tables.TargetUserDict = TargetUserDict.IsOpen() ? &TargetUserDict : nullptr;
}

namespace {

// The error trap of the opening: `path` names the file being opened. A file that is not a
// database of this program is reported with the engine's message, which names it and says
// what it is; every other failure goes to the fatal open-error report.
template <class Open> auto Trapped(Session& session, const std::string& path, Open&& open) -> decltype(open()) {
    try {
        return open();
    } catch (const WendraError& e) {
        if (e.Number() == kErrNotADatabase) {
            session.Message(e.what(), MsgIcon::Stop);
            session.EndOnError();
        }
        ReportOpenError(session, path, e.Number());
    }
}

Database OpenDatabaseAt(Session& session, const std::string& path, const std::string& what, bool readOnly) {
    // An empty path means that a path builder refused the name, so the report goes by `what`
    // instead.
    if (path.empty()) ReportOpenError(session, what, kErrBadFileName);
    return Trapped(session, path, [&] { return Database::Open(path, false, readOnly); });
}

Table OpenTableOf(Session& session, Database& db, const char* name, bool readOnly, const char* index) {
    return Trapped(session, db.Path(), [&] {
        Table t = db.OpenTable(name, readOnly);
        if (index) t.SetIndex(index);
        return t;
    });
}

// A user dictionary, when its file exists: opened read-only with UserDict on `index`.
bool OpenUserDictionary(Session& session, const LanguageState& languages, const std::string& code, Database& db,
                        Table& table, const char* index) {
    std::string path = UserDictionaryPath(session, languages, code);
    EntryKind kind = EntryKind::None;
    // The empty path is tested here because OpenDatabaseAt would treat it as fatal, whereas a user
    // dictionary may be lacking. Once the file is there, a failure to open it is fatal as for the
    // other databases.
    if (path.empty() || !FindCaseInsensitive(path, &kind)) return false;
    if (kind != EntryKind::File) {
        // A folder or a FIFO of that name is no dictionary: said, and the lookup goes on without.
        session.Message("The user dictionary " + path + " is not a file; it is left out.", MsgIcon::Exclamation);
        return false;
    }
    db = OpenDatabaseAt(session, path, path, true);
    table = OpenTableOf(session, db, db::kUserDict, true, index);
    return true;
}

} // namespace

void OpenEsperantoAndSource(Session& session, const LanguageState& languages, SortIndexState& sortIndex,
                            LookupFlags& flags, DictionaryDatabases& dbs) {
    const std::string& source = session.SourceCode;
    // Cleared first, so that the early return for Esperanto leaves it false.
    flags.SourceUserDictOpen = false;
    dbs.EsperantoDb = OpenDatabaseAt(session, EsperantoDatabasePath(session), kEsperantoDatabaseFile, false);
    dbs.EspTable = OpenTableOf(session, dbs.EsperantoDb, db::kEsperanto, true, db::kEntry);
    dbs.LangConfig = OpenTableOf(session, dbs.EsperantoDb, db::kLangConfig, false, nullptr);
    if (source == kEsperantoCode) {
        dbs.AltSpellings = OpenTableOf(session, dbs.EsperantoDb, db::kAltSpellings, true, db::kPrimaryKey);
        dbs.BrowseEnabled = true;
        return;
    }
    const std::string path = LanguageDatabasePath(session, languages, source);
    dbs.SourceDb = OpenDatabaseAt(session, path, FileBaseOf(languages, source), false);
    dbs.AltSpellings = OpenTableOf(session, dbs.SourceDb, db::kAltSpellings, true, db::kPrimaryKey);
    // The index check stands first, so it runs for every source but Esperanto; SortedDatabaseOf is
    // asked only when that check allows browsing, and an empty answer from it turns browsing off.
    dbs.BrowseEnabled = SortIndexUsable(session, languages, sortIndex, path, dbs.SourceDb, source) &&
                        SortedDatabaseOf(languages, source);
    flags.SourceUserDictOpen =
        OpenUserDictionary(session, languages, source, dbs.SourceUserDb, dbs.SourceUserDict, db::kVertaling);
}

void OpenAmbig(Session& session, LookupFlags& flags, DictionaryDatabases& dbs) {
    dbs.Ambig = OpenTableOf(session, dbs.EsperantoDb, db::kAmbig, true, db::kPrimaryKey);
    flags.TargetIsEsperanto = session.TargetCode == kEsperantoCode;
}

void OpenTarget(Session& session, const LanguageState& languages, SortIndexState& sortIndex, LookupFlags& flags,
                DictionaryDatabases& dbs) {
    const std::string& target = session.TargetCode;
    flags.TargetUserDictOpen = false;
    const std::string path = LanguageDatabasePath(session, languages, target);
    dbs.TargetDb = OpenDatabaseAt(session, path, FileBaseOf(languages, target), false);
    dbs.TransTableOpen = SortIndexUsable(session, languages, sortIndex, path, dbs.TargetDb, target);
    if (dbs.TransTableOpen) {
        const std::string table = FileBaseOf(languages, target);
        dbs.TransTable = OpenTableOf(session, dbs.TargetDb, table.c_str(), true, db::kIndex1);
    } else if (target != kEsperantoCode) {
        // Trapped would end the program here, but without this table only the remarks are lost, so
        // the error is caught on the spot.
        try {
            dbs.RemarkTable = dbs.TargetDb.OpenTable(FileBaseOf(languages, target), true);
            dbs.RemarkTable.SetIndex(db::kIndex1);
        } catch (const WendraError&) {
            // Emptying it also covers an error from SetIndex after the table was opened, which
            // would otherwise leave Remarks with a table lacking its index.
            dbs.RemarkTable = Table(); // no translation table: the lines go without remarks
        }
    }
    if (target != kEsperantoCode) {
        flags.TargetUserDictOpen =
            OpenUserDictionary(session, languages, target, dbs.TargetUserDb, dbs.TargetUserDict, db::kUserEsperanto);
    }
}

void OpenDictionaryDatabases(Session& session, const LanguageState& languages, SortIndexState& sortIndex,
                             LookupFlags& flags, DictionaryDatabases& dbs,
                             const std::function<void()>& openDictionaryFiles) {
    OpenEsperantoAndSource(session, languages, sortIndex, flags, dbs);
    OpenAmbig(session, flags, dbs);
    // By now the source side is open and TargetIsEsperanto is set, but the target tables and
    // TargetUserDictOpen are not yet up to date. An empty function would throw when called, hence
    // the test.
    if (openDictionaryFiles) openDictionaryFiles();
    OpenTarget(session, languages, sortIndex, flags, dbs);
}

} // namespace wendra
