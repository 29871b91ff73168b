#include "platform/database.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace wendra {
namespace {

using test::TempDir;

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const WendraError& e) {
        return e.Number();
    }
    return 0;
}

// A table Esperanto(Entry, Nummer) with a non-unique index Entry, filled in the given order.
Database MakeEntries(const TempDir& dir, const std::vector<std::string>& entries) {
    Database db = Database::Create(dir.File("ESPERANT.MDB"));
    db.CreateTable("Esperanto", {TextField("Entry"), LongField("Nummer"), MemoField("Descr")},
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

std::vector<std::string> Walk(Table& t) {
    std::vector<std::string> out;
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) out.push_back(t.Field("Entry").AsText());
    return out;
}

TEST(Database, EqualitySeekFindsCapitalisedNeighbourFirstAndTheExactWordNext) {
    TempDir dir;
    Database db = MakeEntries(dir, {"Bona", "bona", "bonan", "Ana"});
    Table t = db.OpenTable("Esperanto", true);
    t.SetIndex("Entry");
    t.Seek("=", "bona");
    ASSERT_FALSE(t.NoMatch());
    // Case is ignored by the index, so the capitalised word added first comes first.
    EXPECT_EQ(t.Field("Entry").AsText(), "Bona");
    t.MoveNext();
    EXPECT_EQ(t.Field("Entry").AsText(), "bona");
    EXPECT_EQ(t.Field("Nummer").AsLong(), 2);
}

TEST(Database, MovingPastTheEndSetsTheEndFlag) {
    TempDir dir;
    Database db = MakeEntries(dir, {"b", "a"});
    Table t = db.OpenTable("Esperanto");
    t.SetIndex("Entry");
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(ErrorOf([&] { t.Field("Entry"); }), kErrNoCurrentRecord);
    t.MovePrevious();
    EXPECT_EQ(t.Field("Entry").AsText(), "b");
}

TEST(Database, MissingFileIs3024AndMissingFieldIs3018) {
    TempDir dir;
    EXPECT_EQ(ErrorOf([&] { Database::Open(dir.File("NONE.MDB")); }), kErrMissingDatabase);
    Database db = MakeEntries(dir, {"a"});
    Table t = db.OpenTable("Esperanto");
    EXPECT_EQ(ErrorOf([&] { t.Field("Opm"); }), kErrMissingField);
}

} // namespace
} // namespace wendra
