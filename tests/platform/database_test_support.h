#pragma once
// What the database engine's tests share: the number or message of the error a call throws,
// two small tables to search and walk, and walks of a table in either direction.

#include "platform/database.h"

#include "support/database_fixture.h"
#include "support/temp_dir.h"

#include <functional>
#include <string>
#include <vector>

namespace wendra::test {

// The number of the WendraError that f throws; 0 when it throws none.
inline int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const WendraError& e) {
        return e.Number();
    }
    return 0;
}

inline std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const WendraError& e) {
        return e.what();
    }
    return {};
}

// A table Esperanto(Entry, Nummer, Descr) with a non-unique index Entry, filled in order.
inline Database MakeEntries(const TempDir& dir, const std::vector<std::string>& entries) {
    Database db = Database::Create(dir.File("ESPERANT.MDB"));
    db.CreateTable("Esperanto", {FieldDef::Text("Entry"), FieldDef::Long("Nummer"), FieldDef::Memo("Descr")},
                   {{"Entry", {"Entry"}, false, false}});
    Table t = db.OpenTable("Esperanto");
    Transaction tx(db);
    int n = 1;
    for (const auto& e : entries) {
        t.AddNew();
        t.SetField("Entry", e);
        t.SetField("Nummer", n++);
        t.Update();
    }
    tx.Commit();
    return db;
}

// A translation table with the two-field index Index1 = (Nummer, XEntry).
inline Database MakeTranslations(const TempDir& dir) {
    return WriteTranslationDatabase(dir.File("Dutch.MDB"), "Dutch",
                                    {{2, "huis"}, {1, "bank"}, {2, "Huis"}, {1, "oever"}, {3, "boom"}, {2, "woning"}});
}

inline std::vector<std::string> Walk(Table& t, const char* field = "Entry") {
    std::vector<std::string> out;
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) out.push_back(t.Field(field).AsText());
    return out;
}

inline std::vector<std::string> WalkBack(Table& t, const char* field = "Entry") {
    std::vector<std::string> out;
    for (t.MoveLast(); !t.Bof(); t.MovePrevious()) out.push_back(t.Field(field).AsText());
    return out;
}

} // namespace wendra::test
