#include "lookup/dict_tables.h"

#include "app/program.h"
#include "data/dictionary_set.h"
#include "data/file_checks.h"
#include "data/languages.h"
#include "data/sort_index.h"

namespace wendra {

void DictTables::Close() {
    SourceUserDict.Close();
    SourceUserDb.Close();
    TargetUserDict.Close();
    TargetUserDb.Close();
    LangConfig.Close();
    AltSpellings.Close();
    Ambig.Close();
    TransTable.Close();
    TargetDb.Close();
    TransTableOpen = false;
    EspTable.Close();
    SourceDb.Close();
    EsperantoDb.Close();
}

namespace {

std::string LanguageDatabasePath(const Program& program, const std::string& code) {
    std::string base = FileBaseOf(program, code);
    return LanguageDir(program, base) + base + ".MDB";
}

std::string UserDictPath(const Program& program, const std::string& code) {
    std::string base = FileBaseOf(program, code);
    return LanguageDir(program, base) + UserDictFileName(code);
}

} // namespace

void OpenLookupDatabases(Program& program, DictTables& t, std::string& currentFile) {
    const std::string& source = program.Lang.SourceCode;
    const std::string& target = program.Lang.TargetCode;
    currentFile = program.DataDir + "ESPERANT.MDB";
    t.EsperantoDb = Database::Open(currentFile);
    t.EspTable = t.EsperantoDb.OpenTable("Esperanto", true);
    t.EspTable.SetIndex("Entry");
    t.LangConfig = t.EsperantoDb.OpenTable("LangConfig");

    program.Lookup.SourceUserDictOpen = false;
    program.Lookup.TargetUserDictOpen = false;
    if (source == "ES") {
        t.AltSpellings = t.EsperantoDb.OpenTable("AltSpellings", true);
        t.AltSpellings.SetIndex("PrimaryKey");
        t.BrowseEnabled = true;
    } else {
        currentFile = LanguageDatabasePath(program, source);
        t.SourceDb = Database::Open(currentFile);
        t.AltSpellings = t.SourceDb.OpenTable("AltSpellings", true);
        t.AltSpellings.SetIndex("PrimaryKey");
        bool unusable = CheckSortIndex(program, currentFile, t.SourceDb, source);
        t.BrowseEnabled = !unusable && HasSortedDatabase(source);
        std::string user = UserDictPath(program, source);
        if (FileExists(user)) {
            currentFile = user;
            t.SourceUserDb = Database::Open(user, false, true);
            t.SourceUserDict = t.SourceUserDb.OpenTable("UserDict", true);
            t.SourceUserDict.SetIndex("Vertaling");
            program.Lookup.SourceUserDictOpen = true;
        }
    }
    currentFile = program.DataDir + "ESPERANT.MDB";
    t.Ambig = t.EsperantoDb.OpenTable("Ambig", true);
    t.Ambig.SetIndex("PrimaryKey");
    program.Lookup.TargetIsEsperanto = target == "ES";
}

void OpenTargetDatabases(Program& program, DictTables& t, std::string& currentFile) {
    const std::string& target = program.Lang.TargetCode;
    t.TransTableOpen = false;
    if (target != "ES") {
        currentFile = LanguageDatabasePath(program, target);
        t.TargetDb = Database::Open(currentFile);
        t.TransTableOpen = !CheckSortIndex(program, currentFile, t.TargetDb, target);
        if (t.TransTableOpen) {
            t.TransTable = t.TargetDb.OpenTable(FileBaseOf(program, target), true);
            t.TransTable.SetIndex("Index1");
        }
        std::string user = UserDictPath(program, target);
        if (FileExists(user)) {
            currentFile = user;
            t.TargetUserDb = Database::Open(user, false, true);
            t.TargetUserDict = t.TargetUserDb.OpenTable("UserDict", true);
            t.TargetUserDict.SetIndex("Esperanto");
            program.Lookup.TargetUserDictOpen = true;
        }
    }
}

bool SeekEsperantoEntry(Table& espTable, const std::string& letters) {
    if (!espTable.IsOpen()) return false;
    espTable.Seek("=", FieldValue(letters));
    if (espTable.NoMatch()) return false;
    if (espTable.Field("Entry").Text() != letters) {
        espTable.MoveNext();
        if (espTable.Eof() || espTable.Field("Entry").Text() != letters) return false;
    }
    return true;
}

bool SeekTranslation(Table& transTable, std::int64_t entryNumber, const std::string& word) {
    if (!transTable.IsOpen()) return false;
    transTable.Seek("=", FieldValue(static_cast<long long>(entryNumber)), FieldValue(word));
    if (transTable.NoMatch()) return false;
    if (transTable.Field("XEntry").Text() != word) {
        transTable.MoveNext();
        if (transTable.Eof() || transTable.Field("XEntry").Text() != word) return false;
    }
    return true;
}

} // namespace wendra
