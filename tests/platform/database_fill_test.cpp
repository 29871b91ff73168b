/*
 * Checks the operations that work on a whole table at once: FillField, which computes one field
 * for the records of a table, and a table's UpdateAll and ReadAll, which follow the current index.
 * The callbacks run inside these calls and note what they are given in captured locals, which the
 * test compares afterwards. The failure cases break a fill or update off by an exception, a closed
 * database or a duplicate key, then read the records again to see that nothing was kept. Each test
 * declares its TempDir first, so that the folder outlives the database in it.
 */
#include "platform/database.h"

#include "database_test_support.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendra {
namespace {

using test::ErrorOf;
using test::MakeEntries;
using test::TempDir;
using test::Walk;

// A table Words(Word) with the words in the order of adding, and a new field Len.
Database MakeWords(const TempDir& dir, const std::vector<std::string>& words) {
    Database db = Database::Create(dir.File("WORDS.MDB"));
    db.CreateTable("Words", {FieldDef::Text("Word")});
    Table t = db.OpenTable("Words");
    for (const auto& w : words) {
        t.AddNew();
        t.SetField("Word", w);
        t.Update();
    }
    // The field is added after the records are there, so Len starts as Null in each of them; the
    // tests of an undone fill tell by that Null that nothing was written.
    db.AppendField("Words", FieldDef::Long("Len"));
    return db;
}

TEST(FillField, SetsTheFieldOfEveryRecordFromItsSources) {
    TempDir dir;
    Database db = MakeWords(dir, {"abc", "de", "", "fghij"});
    Table open = db.OpenTable("Words", true);
    open.MoveFirst();
    std::vector<std::int64_t> records;
    // The names are given in another case than the table was made with, and still have to match.
    // Sources arrive in the order of the list, so "abc" is v[0] and gives 3.
    db.FillField("Words", "len", {"WORD"}, [&](std::int64_t record, const std::vector<FieldValue>& v) -> FieldValue {
        records.push_back(record);
        return static_cast<long long>(v.at(0).Text().size());
    });
    // The record numbers increase in the order of adding.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end()));
    // Sorted order alone would let a record visited twice pass; with no equal neighbours the
    // numbers must strictly increase.
    EXPECT_EQ(std::adjacent_find(records.begin(), records.end()), records.end());
    // A cursor opened before reads the new values.
    EXPECT_EQ(open.Field("Len").AsLong(), 3);
    // The empty third word must get a 0 of its own and not be passed over.
    std::vector<long long> lengths;
    for (open.MoveFirst(); !open.Eof(); open.MoveNext()) lengths.push_back(open.Field("Len").AsLong());
    EXPECT_EQ(lengths, (std::vector<long long>{3, 2, 0, 5}));
}

TEST(FillField, AnErrorUndoesTheWholeFillAndReachesTheCaller) {
    TempDir dir;
    Database db = MakeWords(dir, {"a", "b", "c"});
    int calls = 0;
    EXPECT_THROW(db.FillField("Words", "Len", {},
                              [&](std::int64_t, const std::vector<FieldValue>&) -> FieldValue {
                                  // The third call throws when 7 has already been returned for two
                                  // records, so the walk below also covers records the fill had
                                  // dealt with before the error.
                                  if (++calls == 3) throw std::runtime_error("stop");
                                  return 7;
                              }),
                 std::runtime_error);
    Table t = db.OpenTable("Words", true);
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) EXPECT_TRUE(t.Field("Len").IsNull());

    // Gives the number of the error a fill with these names throws, or 0 when it goes through, so
    // that one call with good names can stand beside the refused ones.
    auto errorOf = [&](const std::string& field, const std::vector<std::string>& sources) {
        try {
            db.FillField("Words", field, sources,
                         [](std::int64_t, const std::vector<FieldValue>&) { return FieldValue(); });
        } catch (const WendraError& e) {
            return e.Number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf("Nothing", {}), kErrMissingField);
    EXPECT_EQ(errorOf("Len", {"Nothing"}), kErrMissingField);
    EXPECT_EQ(errorOf("Len", {"Word"}), 0);
}

TEST(FillField, ClosingTheDatabaseDuringTheFillIsAnErrorAndChangesNothing) {
    TempDir dir;
    Database db = MakeWords(dir, {"a", "b"});
    EXPECT_THROW(db.FillField("Words", "Len", {},
                              [&](std::int64_t, const std::vector<FieldValue>&) -> FieldValue {
                                  // The callback closes the very database the fill is working on
                                  // and then still returns a value; that 1 must not reach the
                                  // file.
                                  db.Close();
                                  return 1;
                              }),
                 WendraError);
    // Opened afresh from the file, so the check sees what was stored and not what the closed
    // object remembers.
    Database again = Database::Open(dir.File("WORDS.MDB"));
    Table t = again.OpenTable("Words", true);
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) EXPECT_TRUE(t.Field("Len").IsNull());
}

TEST(FillField, AReadOnlyDatabaseRefusesTheFill) {
    TempDir dir;
    // Closed at once, so that the read-only opening below is the only one.
    MakeWords(dir, {"a"}).Close();
    Database db = Database::Open(dir.File("WORDS.MDB"), false, true);
    try {
        db.FillField("Words", "Len", {}, [](std::int64_t, const std::vector<FieldValue>&) { return FieldValue(1); });
        FAIL() << "expected an error";
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), kErrReadOnly);
    }
}

TEST(DatabaseTransactions, UpdateAllVisitsInIndexOrderAndAnExceptionChangesNothing) {
    TempDir dir;
    Database db = MakeEntries(dir, {"c", "a", "b"});
    db.AppendField("Esperanto", FieldDef::Long("Volgorde"));
    Table t = db.OpenTable("Esperanto");
    t.SetIndex("Entry");
    std::vector<std::string> seen;
    // k is the place in the walk, counted from 0, and not a record number: "c" comes last in the
    // index, has k = 2 and gets 20. out arrives holding the present values of the target fields,
    // Null here because Volgorde is new.
    auto rank = [&](std::int64_t k, const std::vector<FieldValue>& in, std::vector<FieldValue>& out) {
        seen.push_back(in[0].AsText());
        EXPECT_TRUE(out[0].IsNull());
        out[0] = static_cast<long long>(10 * k);
    };
    EXPECT_EQ(t.UpdateAll({"Entry"}, {"Volgorde"}, rank), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    t.Seek("=", "c");
    EXPECT_EQ(t.Field("Volgorde").AsLong(), 20);

    auto failing = [](std::int64_t k, const std::vector<FieldValue>&, std::vector<FieldValue>& out) {
        if (k == 2) throw std::runtime_error("stop");
        out[0] = -1;
    };
    // The exception comes at k = 2, after -1 was handed out for "a" and "b".
    EXPECT_THROW(t.UpdateAll({}, {"Volgorde"}, failing), std::runtime_error);
    // This index is unique, so it doubles as a check: had the two -1 values stayed, they would
    // collide here. The walk gives a, b, c by the old values 0, 10 and 20.
    db.AppendIndex("Esperanto", {"Volgorde", {"Volgorde"}, false, true});
    t.SetIndex("Volgorde");
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b", "c"}));
    // A duplicate in a unique index fails in the engine: nothing is changed either.
    auto same = [](std::int64_t, const std::vector<FieldValue>&, std::vector<FieldValue>& out) { out[0] = 5; };
    EXPECT_EQ(ErrorOf([&] { t.UpdateAll({}, {"Volgorde"}, same); }), kErrDuplicateKey);
    // Volgorde is the current index now, so the search is for the number; finding "c" under 20
    // shows that its value outlived the failed update.
    t.Seek("=", 20);
    EXPECT_EQ(t.Field("Entry").AsText(), "c");
}

TEST(DatabaseTransactions, ReadAllReadsTheChosenFieldsInIndexOrderOfAReadOnlyTable) {
    TempDir dir;
    Database writable = MakeWords(dir, {"ccc", "a", "bb"});
    writable.AppendIndex("Words", {"Word", {"Word"}, false, false});
    writable.Close();
    Database readOnly = Database::Open(dir.File("WORDS.MDB"), false, true);
    Table t = readOnly.OpenTable("Words", true);
    std::vector<std::string> seen;
    // v follows the order of the names asked for, not that of the table, so Len is v[0] and Word
    // is v[1]. Len was never filled and its Null reads as empty text, hence "ccc=".
    auto collect = [&](const std::vector<FieldValue>& v) {
        ASSERT_EQ(v.size(), 2u);
        seen.push_back(v[1].AsText() + "=" + v[0].AsText());
    };
    EXPECT_EQ(t.ReadAll({"len", "Word"}, collect), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"ccc=", "a=", "bb="})); // the order of adding
    t.SetIndex("Word");
    // Puts the cursor in the middle of the index order, where a ReadAll that moved it would be
    // noticed.
    t.Seek("=", FieldValue("bb"));
    seen.clear();
    EXPECT_EQ(t.ReadAll({"Len", "Word"}, collect), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a=", "bb=", "ccc="}));
    EXPECT_EQ(t.Field("Word").AsText(), "bb"); // the cursor stays
    EXPECT_EQ(ErrorOf([&] { t.ReadAll({"Nothing"}, collect); }), kErrMissingField);
}

} // namespace
} // namespace wendra
