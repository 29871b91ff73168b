/*
 * Checks how tables, fields and indexes are defined, extended, dropped and read back, and which
 * names are accepted for them. Cursors and second connections are opened before a definition
 * changes, to see that they follow the change and do not keep to what they read earlier. One test
 * writes an index with plain SQLite calls, because its name has to get into the file without
 * passing through the Database class.
 */
#include "platform/database.h"

#include "database_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace wendra {
namespace {

using test::ErrorOf;
using test::MakeTranslations;
using test::TempDir;
using test::Walk;

// ---- definitions ----------------------------------------------------------------------------

TEST(DatabaseDefinitions, TablesFieldsAndIndexesAsDefinedAndAppended) {
    TempDir dir;
    Database db = MakeTranslations(dir);
    EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Dutch"}));
    EXPECT_TRUE(db.HasTable("DUTCH"));
    auto fields = db.TableFields("Dutch");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1], FieldDef::Text("XEntry"));
    EXPECT_EQ(fields[0].Type, FieldType::Long);

    // Opened and placed on a record before the definitions change, so that the checks below show
    // what an open cursor makes of new fields.
    Table open = db.OpenTable("Dutch");
    open.SetIndex("Index1");
    open.MoveFirst();
    db.AppendField("Dutch", FieldDef::Text("CWoord"));
    db.AppendIndex("Dutch", {"CWoord", {"CWoord"}, false, false});
    db.AppendField("Dutch", FieldDef::Long("Volgorde"));
    // The index is unique although Volgorde is still Null in all six records: Nulls do not count
    // as duplicates of each other here.
    db.AppendIndex("Dutch", {"Volgorde", {"Volgorde"}, false, true});
    EXPECT_EQ(ErrorOf([&] { db.AppendField("Dutch", FieldDef::Text("cwoord")); }), kErrFieldExists);
    // The name alone decides: an index CWoord is refused even though this one is on another field.
    EXPECT_EQ(ErrorOf([&] { db.AppendIndex("Dutch", {"CWoord", {"XEntry"}, false, false}); }), kErrIndexExists);
    EXPECT_EQ(ErrorOf([&] { db.AppendIndex("Dutch", {"X", {"Nope"}, false, false}); }), kErrMissingField);

    // A cursor opened before sees the new fields, Null in existing records.
    EXPECT_EQ(open.Field("XEntry").AsText(), "bank");
    EXPECT_TRUE(open.Field("CWoord").IsNull());
    int k = 0;
    for (open.MoveFirst(); !open.Eof(); open.MoveNext()) {
        open.Edit();
        // The walk follows Index1, whose fields this edit leaves alone, so no record moves under
        // the cursor. Bank gets 10, oever 9, huis 8, Huis 7, woning 6 and boom 5, which makes the
        // order of Volgorde the exact reverse.
        open.SetField("Volgorde", 10 - k++);
        open.Update();
    }
    open.SetIndex("Volgorde");
    EXPECT_EQ(Walk(open, "XEntry"), (std::vector<std::string>{"boom", "woning", "Huis", "huis", "oever", "bank"}));

    auto indexes = db.TableIndexes("Dutch");
    ASSERT_EQ(indexes.size(), 4u);
    // The indexes come back in the order of their names, CWoord, Index1, Volgorde, XEntry, and not
    // in the order of making.
    EXPECT_EQ(indexes[1], (IndexDef{"Index1", {"Nummer", "XEntry"}, false, false}));
    EXPECT_EQ(indexes[2], (IndexDef{"Volgorde", {"Volgorde"}, false, true}));

    EXPECT_EQ(ErrorOf([&] { db.CreateTable("Dutch", {FieldDef::Text("A")}); }), kErrTableExists);
    EXPECT_EQ(ErrorOf([&] { db.OpenTable("Versie"); }), kErrTableNotFound);
}

TEST(DatabaseDefinitions, NamesFromDataMustBePlainIdentifiers) {
    TempDir dir;
    Database db = MakeTranslations(dir);
    // The first name would end a quoted identifier and start a second statement if it were pasted
    // into SQL as it is.
    for (const char* bad : {"Dutch\"; DROP TABLE Dutch; --", "", "123", "a b", "Dutch.x"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ErrorOf([&] { db.CreateTable(bad, {FieldDef::Text("A")}); }), kErrInvalidName);
        // Opening looks the name up among the existing tables, so a malformed name is reported as
        // not found and not as invalid.
        EXPECT_EQ(ErrorOf([&] { db.OpenTable(bad); }), kErrTableNotFound);
        EXPECT_EQ(ErrorOf([&] { db.AppendField("Dutch", FieldDef::Text(bad)); }), kErrInvalidName);
    }
    EXPECT_TRUE(db.HasTable("Dutch"));
    // A name may start with a digit (the English verb table's "2ndSingPast").
    db.AppendField("Dutch", FieldDef::Text("2ndSingPast"));
    EXPECT_TRUE(db.OpenTable("Dutch").HasField("2ndSingPast"));
    // A value is data, never SQL.
    Table t = db.OpenTable("Dutch");
    t.SetIndex("XEntry");
    // Pasted into a statement, this text would make the condition true for each record and give a
    // match; as a value it equals no entry.
    t.Seek("=", "x' OR '1'='1");
    EXPECT_TRUE(t.NoMatch());
}

TEST(DatabaseFields, UniqueAndPrimaryIndexesRefuseDuplicatesIgnoringCaseAndNulls) {
    TempDir dir;
    Database db = Database::Create(dir.File("EO00.MDB"));
    // The first index has both flags set and refuses a Null as well as a duplicate. With the
    // second flag alone, as for Volgorde above, Nulls are accepted.
    db.CreateTable("UserDict", {FieldDef::Text("Esperanto"), FieldDef::Text("Vertaling")},
                   {{"Esperanto", {"Esperanto"}, true, true}, {"Vertaling", {"Vertaling"}, false, false}});
    Table t = db.OpenTable("UserDict");
    t.AddNew();
    t.SetField("Esperanto", "bona");
    t.SetField("Vertaling", "goed");
    t.Update();
    t.AddNew();
    t.SetField("Esperanto", "BONA");
    EXPECT_EQ(ErrorOf([&] { t.Update(); }), kErrDuplicateKey);
    t.CancelUpdate();
    t.AddNew();
    t.SetField("Vertaling", "zonder");
    EXPECT_EQ(ErrorOf([&] { t.Update(); }), kErrNullInIndex);
    t.CancelUpdate();
    EXPECT_EQ(t.RecordCount(), 1);
    // Neither refused record left anything behind, not even the one that had a Vertaling.
    EXPECT_EQ(Walk(t, "Vertaling"), (std::vector<std::string>{"goed"}));
}

// ---- definitions read from the file ---------------------------------------------------------

// Tables that another connection of the program makes or drops are seen at once.
TEST(DatabaseOpen, TablesMadeOrDroppedThroughAnotherConnectionAreSeen) {
    TempDir dir;
    MakeTranslations(dir).Close();
    Database reader = Database::Open(dir.File("Dutch.MDB"), false, true);
    Table dutch = reader.OpenTable("Dutch");
    EXPECT_EQ(dutch.Field("XEntry").AsText(), "huis");
    // Asked before the table is made, so that the reader already has an answer that the change
    // must overrule.
    EXPECT_FALSE(reader.HasTable("Versie"));

    Database writer = Database::Open(dir.File("Dutch.MDB"));
    writer.CreateTable("Versie", {FieldDef::Long("Versie")});
    EXPECT_TRUE(reader.HasTable("versie"));
    Table versie = reader.OpenTable("versie");
    // The cursor reports the name as it was defined, not as it was asked for.
    EXPECT_EQ(versie.Name(), "Versie");
    EXPECT_TRUE(versie.Eof());
    // Closed before the writer drops the table, so that no cursor of the reader still stands on
    // it.
    versie.Close();

    writer.DeleteTable("Versie");
    EXPECT_FALSE(reader.HasTable("Versie"));
    EXPECT_EQ(ErrorOf([&] { reader.OpenTable("Versie"); }), kErrTableNotFound);
    // A connection that read the schema while the table was there.
    writer.CreateTable("Versie", {FieldDef::Long("Versie")});
    Database other = Database::Open(dir.File("Dutch.MDB"), false, true);
    // Using any table makes this connection read the schema while Versie is still in it; that
    // knowledge is out of date after the drop.
    other.OpenTable("Dutch").Close();
    writer.DeleteTable("Versie");
    EXPECT_EQ(ErrorOf([&] { other.OpenTable("Versie"); }), kErrTableNotFound);
}

// Index names come from the file: one with a double quote in it is read, not run.
TEST(DatabaseOpen, AnIndexNameWithAQuoteInItIsReadAsAName) {
    TempDir dir;
    MakeTranslations(dir).Close();
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(dir.File("Dutch.MDB").c_str(), &raw), SQLITE_OK);
        // In SQL two double quotes inside a quoted name stand for one. The part before the dot is
        // the table, so the index is read back as we"ird.
        ASSERT_EQ(sqlite3_exec(raw, "CREATE INDEX \"Dutch.we\"\"ird\" ON Dutch (Nummer)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    Database db = Database::Open(dir.File("Dutch.MDB"), false, true);
    auto indexes = db.TableIndexes("Dutch");
    ASSERT_EQ(indexes.size(), 3u);
    EXPECT_EQ(indexes[2], (IndexDef{"we\"ird", {"Nummer"}, false, false}));
    Table t = db.OpenTable("Dutch");
    t.SetIndex("we\"ird");
    // Boom is the one record with number 3, so finding it shows that the seek really ran through
    // the oddly named index.
    t.Seek("=", 3);
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("XEntry").AsText(), "boom");
}

} // namespace
} // namespace wendra
