/*
 * Builds a small translation database for tests, filling one indexed table inside a single
 * transaction and handing the database object back to the caller.
 */
#include "support/database_fixture.h"

namespace wendra::test {

Database WriteTranslationDatabase(const std::string& path, const std::string& table,
                                  const std::vector<TranslationRow>& rows) {
    Database db = Database::Create(path);
    db.CreateTable(table, {FieldDef::Long("Nummer"), FieldDef::Text("XEntry"), FieldDef::Text("Opm")},
                   {{"Index1", {"Nummer", "XEntry"}, false, false}, {"XEntry", {"XEntry"}, false, false}});
    Table t = db.OpenTable(table);
    Transaction tx(db);
    for (const auto& r : rows) {
        t.AddNew();
        t.SetField("Nummer", r.Nummer);
        t.SetField("XEntry", r.XEntry);
        // Without a remark the field is left unset, not filled with an empty string.
        if (!r.Opm.empty()) t.SetField("Opm", r.Opm);
        t.Update();
    }
    tx.Commit();
    return db;
}

} // namespace wendra::test
