/*
 * Pins down how a Table cursor finds and walks records: seeks with one or two keys, moves past
 * both ends, and the position after edits, deletions and refused seeks. Tests usually open a
 * table, choose an index, then seek or move, and read fields to learn where the cursor stands.
 * Much of the care goes to state the cursor keeps between calls, namely records read ahead, a
 * table known to be empty and a first record not yet read, which must never hide a change made
 * elsewhere. Expected orders come from CompareIndexText, the same comparison the index uses.
 */
#include "platform/database.h"

#include "database_test_support.h"
#include "platform/text_order.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace wendra {
namespace {

using test::ErrorOf;
using test::MakeEntries;
using test::MakeTranslations;
using test::TempDir;
using test::Walk;
using test::WalkBack;

// ---- seeking --------------------------------------------------------------------------------

TEST(DatabaseSeek, EqualityFindsTheCapitalisedNeighbourFirstAndTheExactWordNext) {
    TempDir dir;
    Database db = MakeEntries(dir, {"Bona", "bona", "bonan", "Ana"});
    Table t = db.OpenTable("Esperanto", true);
    t.SetIndex("Entry");
    t.Seek("=", "bona");
    ASSERT_FALSE(t.NoMatch());
    // Case is ignored by the index, so the capitalised word added first comes first; the
    // exact word is the next record.
    EXPECT_EQ(t.Field("Entry").AsText(), "Bona");
    t.MoveNext();
    EXPECT_EQ(t.Field("Entry").AsText(), "bona");
    EXPECT_EQ(t.Field("Nummer").AsLong(), 2);
    t.MoveNext();
    EXPECT_EQ(t.Field("Entry").AsText(), "bonan");

    // "=" compares the whole key, so the beginning of "bona" is no match. A failed seek leaves no
    // current record, and reading a field then raises an error.
    t.Seek("=", "bon");
    EXPECT_TRUE(t.NoMatch());
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(ErrorOf([&] { t.Field("Entry"); }), kErrNoCurrentRecord);
}

// Seeks in a table without records are answered without asking the engine once the table is
// known to be empty; a record added afterwards is found, whoever adds it.
TEST(DatabaseSeek, ASeekInAnEmptyTableFindsARecordThatIsAddedLaterByAnyone) {
    using Add = std::function<void(Database & db, Table & seeker, const std::string& path)>;
    // Shared by the cases that write through a Table, so that each way of adding brings in the
    // same record and the checks after it can be the same.
    auto addTo = [](Table& t) {
        t.AddNew();
        t.SetField("Entry", "kato");
        t.SetField("Nummer", 7);
        t.Update();
    };
    const std::pair<const char*, Add> cases[] = {
        {"the seeking cursor", [&](Database&, Table& seeker, const std::string&) { addTo(seeker); }},
        {"another cursor",
         [&](Database& db, Table&, const std::string&) {
             Table other = db.OpenTable("Esperanto");
             addTo(other);
         }},
        {"another connection",
         [&](Database&, Table&, const std::string& path) {
             // A second connection to the same file keeps its own state, so the seeking table
             // cannot learn of the record from a shared Database object.
             Database other = Database::Open(path);
             Table t = other.OpenTable("Esperanto");
             addTo(t);
         }},
        {"another program, once the read locks are given up",
         [](Database&, Table&, const std::string& path) {
             // The seeks made before this left a read lock on the file, which would block the
             // insert below.
             ReleaseDatabaseLocks();
             sqlite3* other = nullptr;
             ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
             // SQLite knows a collation only on the connection where it was registered. The index
             // on Entry is sorted with WENDRA, so without this the insert could not place its key.
             sqlite3_create_collation(other, "WENDRA", SQLITE_UTF8, nullptr,
                                      [](void*, int na, const void* a, int nb, const void* b) {
                                          // SQLite passes lengths and no terminating zero, so each
                                          // text is built from pointer and size.
                                          return CompareIndexText({static_cast<const char*>(a), std::size_t(na)},
                                                                  {static_cast<const char*>(b), std::size_t(nb)});
                                      });
             const char* insert = "INSERT INTO Esperanto (Entry, Nummer) VALUES ('kato', 7)";
             EXPECT_EQ(sqlite3_exec(other, insert, nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(other);
         }},
    };
    for (const auto& [how, add] : cases) {
        SCOPED_TRACE(how);
        TempDir dir;
        MakeEntries(dir, {}).Close();
        const std::string path = dir.File("ESPERANT.MDB");
        Database db = Database::Open(path);
        Table t = db.OpenTable("Esperanto");
        t.SetIndex("Entry");
        // The first seek can find out that the table is empty, and the later ones can rely on it.
        // "kato" is sought before it exists, so a remembered miss would show up once it has been
        // added.
        for (const char* word : {"hundo", "kato", "kato"}) {
            t.Seek("=", word);
            EXPECT_TRUE(t.NoMatch() && t.Eof()) << word;
        }
        add(db, t, path);
        t.Seek("=", "kato");
        ASSERT_FALSE(t.NoMatch());
        EXPECT_EQ(t.Field("Nummer").AsLong(), 7);
        t.Seek(">=", "a");
        EXPECT_FALSE(t.NoMatch());
        // The table has a record now, but a key that is not in it must still miss.
        t.Seek("=", "hundo");
        EXPECT_TRUE(t.NoMatch());
        t.Seek("=", "kato");
        // Deleting the only record empties the table again, and the next seek may not return the
        // record it found before.
        t.Delete();
        t.Seek("=", "kato");
        EXPECT_TRUE(t.NoMatch());
    }
}

TEST(DatabaseSeek, ComparisonsFindTheFirstOrLastFittingRecord) {
    TempDir dir;
    Database db = MakeEntries(dir, {"dom", "bet", "cit", "alf"});
    Table t = db.OpenTable("Esperanto", true);
    t.SetIndex("Entry");
    // ">=" and ">" stop at the first record that fits, "<=" and "<" at the last: with alf, bet,
    // cit, dom, "<" cit gives bet, not alf. Case does not count, so "E" lies behind dom and ">="
    // finds nothing.
    struct Case {
        const char* Op;
        const char* Key;
        const char* Found; // nullptr: no match
    } cases[] = {
        {">=", "c", "cit"},  {">=", "cit", "cit"},  {">", "cit", "dom"}, {">=", "E", nullptr}, {"<=", "cit", "cit"},
        {"<", "cit", "bet"}, {"<", "alf", nullptr}, {">=", "", "alf"},   {"=", "CIT", "cit"},
    };
    for (const auto& c : cases) {
        t.Seek(c.Op, c.Key);
        SCOPED_TRACE(std::string(c.Op) + " " + c.Key);
        if (!c.Found) {
            EXPECT_TRUE(t.NoMatch());
            continue;
        }
        ASSERT_FALSE(t.NoMatch());
        EXPECT_EQ(t.Field("Entry").AsText(), c.Found);
    }
    t.SetIndex("");
    EXPECT_EQ(ErrorOf([&] { t.Seek("=", "cit"); }), kErrNoCurrentIndex);
    // SetIndex wants the name of an index. Nummer is a field of this table, but no index is called
    // that.
    EXPECT_EQ(ErrorOf([&] { t.SetIndex("Nummer"); }), kErrIndexNotFound);
}

TEST(DatabaseSeek, TwoKeySeeksCompareBothFieldsAndOneKeyTheFirstOnly) {
    TempDir dir;
    Database db = MakeTranslations(dir);
    Table t = db.OpenTable("Dutch", true);
    t.SetIndex("Index1");

    t.Seek("=", 2, "huis");
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("XEntry").AsText(), "huis"); // added before "Huis"
    t.MoveNext();
    EXPECT_EQ(t.Field("XEntry").AsText(), "Huis");
    t.MoveNext();
    EXPECT_EQ(t.Field("XEntry").AsText(), "woning");
    t.MoveNext();
    EXPECT_EQ(t.Field("Nummer").AsLong(), 3);

    // "huis" exists under 2 but not under 1, and both keys have to fit.
    t.Seek("=", 1, "huis");
    EXPECT_TRUE(t.NoMatch());
    // The first field outweighs the second: no word under 1 reaches "pan", so the next record in
    // order is the first one under 2, which is "huis".
    t.Seek(">=", 1, "pan");
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("Nummer").AsLong(), 2);
    EXPECT_EQ(t.Field("XEntry").AsText(), "huis");

    // With one key the seek lands on the first record of that number. Reaching Bof one step back
    // proves that nothing stands before "bank".
    t.Seek("=", 1);
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("XEntry").AsText(), "bank");
    t.MovePrevious();
    EXPECT_TRUE(t.Bof());

    // Index1 covers two fields, so a third key has nothing to be compared with and is refused.
    EXPECT_EQ(ErrorOf([&] { t.Seek("=", std::vector<FieldValue>{1, "a", "b"}); }), kErrTypeConversion);
}

// ---- moving ---------------------------------------------------------------------------------

TEST(DatabaseMove, FlagsAtBothEndsAndInAnEmptyTable) {
    TempDir dir;
    Database db = MakeEntries(dir, {"b", "a", "c"});
    Table t = db.OpenTable("Esperanto");
    t.SetIndex("Entry");
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(t.Eof());
    EXPECT_FALSE(t.Bof());
    EXPECT_EQ(ErrorOf([&] { t.Field("Entry"); }), kErrNoCurrentRecord);
    t.MoveNext(); // stays at the end
    EXPECT_TRUE(t.Eof());
    // From the end, one step back gives the last record. The additional MoveNext above did not
    // count as a step, or "c" would not be reached here.
    t.MovePrevious();
    EXPECT_EQ(t.Field("Entry").AsText(), "c");
    EXPECT_EQ(WalkBack(t), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(t.Bof());
    t.MoveNext();
    EXPECT_EQ(t.Field("Entry").AsText(), "a");

    // Without an index: the order of adding.
    t.SetIndex("");
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(t.RecordCount(), 3);

    db.CreateTable("Leeg", {FieldDef::Text("Entry")});
    Table empty = db.OpenTable("Leeg");
    EXPECT_TRUE(empty.Eof());
    EXPECT_TRUE(empty.Bof());
    // With no record to land on, a move changes nothing and both flags stay set.
    empty.MoveLast();
    EXPECT_TRUE(empty.Eof());
    EXPECT_TRUE(empty.Bof());
    EXPECT_EQ(empty.RecordCount(), 0);
}

// Many records, duplicates and Nulls: walking both ways in index order, across the cursor's
// read-ahead, gives exactly the sorted order with equal keys in the order of adding.
TEST(DatabaseMove, LongWalksFollowTheIndexOrderWithNullsFirst) {
    TempDir dir;
    Database db = Database::Create(dir.File("Test.MDB"));
    db.CreateTable("T", {FieldDef::Text("K"), FieldDef::Long("N")}, {{"K", {"K", "N"}, false, false}});
    // The fixed seed gives the same records on each run. Plain remainders are used because the
    // standard fixes the output of mt19937 but not that of its distributions.
    std::mt19937 rng(7);
    const char* syllables[] = {"a", "B", "é", "e", "Ë", "z", "þ", "-", "1", "ch"};
    struct Rec {
        std::optional<std::string> K;
        std::optional<int> N;
        int Order;
    };
    std::vector<Rec> recs;
    {
        Table t = db.OpenTable("T");
        // One transaction around all 1500 additions saves a commit to disk for each of them.
        Transaction tx(db);
        for (int i = 0; i < 1500; ++i) {
            Rec r;
            r.Order = i;
            // About one K in ten and one N in seven is Null. N otherwise runs from 0 to 3 and K
            // has one to three syllables, so equal keys are bound to occur.
            if (rng() % 10 != 0) {
                std::string k;
                for (int j = 0, n = 1 + static_cast<int>(rng() % 3); j < n; ++j) k += syllables[rng() % 10];
                r.K = k;
            }
            if (rng() % 7 != 0) r.N = static_cast<int>(rng() % 4);
            t.AddNew();
            t.SetField("K", r.K ? FieldValue(*r.K) : FieldValue());
            t.SetField("N", r.N ? FieldValue(*r.N) : FieldValue());
            t.Update();
            recs.push_back(r);
        }
        tx.Commit();
    }
    // Rebuilds the index order in memory: Nulls before values, K before N. The sort must be
    // stable, since records with equal keys have to keep the order of adding.
    std::stable_sort(recs.begin(), recs.end(), [](const Rec& a, const Rec& b) {
        if (a.K.has_value() != b.K.has_value()) return !a.K.has_value();
        if (a.K && *a.K != *b.K) {
            // Different strings can still be equal to the index, for example when only case
            // differs, and then N decides.
            int c = CompareIndexText(*a.K, *b.K);
            if (c != 0) return c < 0;
        }
        if (a.N.has_value() != b.N.has_value()) return !a.N.has_value();
        return a.N && *a.N < *b.N;
    });
    auto describe = [](const std::optional<std::string>& k, const std::optional<int>& n) {
        return (k ? *k : std::string("<null>")) + "/" + (n ? std::to_string(*n) : std::string("<null>"));
    };
    std::vector<std::string> expected;
    for (const auto& r : recs) expected.push_back(describe(r.K, r.N));
    Table t = db.OpenTable("T", true);
    t.SetIndex("K");
    auto current = [&] {
        FieldValue k = t.Field("K"), n = t.Field("N");
        return describe(k.IsNull() ? std::nullopt : std::optional<std::string>(k.AsText()),
                        n.IsNull() ? std::nullopt : std::optional<int>(static_cast<int>(n.AsLong())));
    };
    std::vector<std::string> forward, backward;
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) forward.push_back(current());
    // The backward walk is reversed before comparing, so records with equal keys must also come in
    // exactly the opposite order.
    for (t.MoveLast(); !t.Bof(); t.MovePrevious()) backward.push_back(current());
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(backward, expected);

    // Zig-zag from the middle: one step back and two forward, repeatedly.
    t.MoveFirst();
    for (int i = 0; i < 700; ++i) t.MoveNext();
    // Each round gains one place: from 700 back to 699, then 700 and 701. After 100 rounds pos is
    // 800, well inside the 1500 records. Each turn tests that records read ahead in one direction
    // are not used for the other.
    std::size_t pos = 700;
    for (int i = 0; i < 100; ++i) {
        t.MovePrevious();
        t.MoveNext();
        t.MoveNext();
        ++pos;
        // Stops at the first wrong step, because a cursor that is off by one would fail all later
        // rounds too.
        ASSERT_EQ(current(), expected[pos]) << "step " << i;
    }
}

TEST(DatabaseMove, EditingTheKeyMovesTheRecordAndDeletingContinuesFromItsPlace) {
    TempDir dir;
    Database db = MakeEntries(dir, {"a", "b", "c", "d", "e", "f"});
    Table t = db.OpenTable("Esperanto");
    t.SetIndex("Entry");
    t.Seek("=", "b");
    t.Edit();
    t.SetField("Entry", "x");
    t.Update();
    EXPECT_EQ(t.Field("Entry").AsText(), "x"); // the changed record stays current
    // The walk goes on from the new place: "x" sorts last, so the end follows, not "c", which came
    // after the old "b".
    t.MoveNext();
    EXPECT_TRUE(t.Eof());

    // Delete every other record while walking.
    bool drop = true;
    // A deleted record still marks a place, so MoveNext goes to its successor and skips nothing.
    // From a, c, d, e, f, x the walk drops a, d and f.
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
        if (drop) t.Delete();
        drop = !drop;
    }
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"c", "e", "x"}));
    t.MoveFirst();
    t.Delete();
    EXPECT_FALSE(t.HasCurrent());
    // A deleted current record has an error number of its own, distinct from the one for standing
    // past the end.
    EXPECT_EQ(ErrorOf([&] { t.Field("Entry"); }), kErrRecordDeleted);
    t.MoveNext();
    EXPECT_EQ(t.Field("Entry").AsText(), "e");
}

TEST(DatabaseMove, AChangeThroughAnotherCursorIsSeenByOneThatReadAhead) {
    TempDir dir;
    Database db = MakeEntries(dir, {"a", "b", "c", "d"});
    Table reader = db.OpenTable("Esperanto", true);
    reader.SetIndex("Entry");
    reader.MoveFirst(); // has read b, c, d ahead
    Table writer = db.OpenTable("Esperanto");
    writer.SetIndex("Entry");
    writer.Seek("=", "c");
    writer.Edit();
    writer.SetField("Descr", "changed");
    writer.Update();
    writer.Seek("=", "b");
    writer.Delete();
    // Both changes hit records the reader already holds: "b" must be passed over and "c" must show
    // its new Descr, so the read-ahead has to be dropped, while the place after "a" is kept.
    reader.MoveNext();
    EXPECT_EQ(reader.Field("Entry").AsText(), "c");
    EXPECT_EQ(reader.Field("Descr").AsText(), "changed");
}

// ---- opening --------------------------------------------------------------------------------

// A table just opened stands on its first record, read when it is first asked for: an index
// chosen before that gives the first record of the index; a seek that is refused leaves the
// cursor where it stood.
TEST(DatabaseOpen, AnOpenedTableStandsOnTheFirstRecordOfTheOrderItIsFirstReadIn) {
    TempDir dir;
    Database db = MakeTranslations(dir);
    {
        // No index is chosen, so the first record is the one added first, and "bank" follows
        // although it sorts earlier.
        Table t = db.OpenTable("Dutch", true);
        EXPECT_FALSE(t.Eof());
        EXPECT_EQ(t.Field("XEntry").AsText(), "huis");
        t.MoveNext();
        EXPECT_EQ(t.Field("XEntry").AsText(), "bank");
    }
    {
        Table t = db.OpenTable("Dutch", true);
        // The index is chosen before anything is read, so the first read gives its first record,
        // not the first one added.
        t.SetIndex("XEntry");
        EXPECT_EQ(t.Field("XEntry").AsText(), "bank");
        t.MoveNext();
        EXPECT_EQ(t.Field("XEntry").AsText(), "boom");
    }
    {
        Table t = db.OpenTable("Dutch", true);
        t.SetIndex("Index1");
        // Both seeks are refused for their arguments, an unknown operator and one key too many,
        // before the cursor has read anything. It must still deliver the first record of Index1
        // afterwards.
        EXPECT_EQ(ErrorOf([&] { t.Seek("~", 1); }), kErrTypeConversion);
        EXPECT_EQ(ErrorOf([&] {
                      t.Seek("=", std::vector<FieldValue>{FieldValue(1), FieldValue("bank"), FieldValue(3)});
                  }),
                  kErrTypeConversion);
        EXPECT_TRUE(t.HasCurrent());
        EXPECT_EQ(t.Field("XEntry").AsText(), "bank");
    }
    {
        // An empty table has both flags at once.
        db.CreateTable("Leeg", {FieldDef::Text("A")});
        Table t = db.OpenTable("Leeg");
        EXPECT_TRUE(t.Eof());
        EXPECT_TRUE(t.Bof());
    }
    // The engine's own tables are not tables of the database.
    EXPECT_FALSE(db.HasTable("sqlite_schema"));
    // SQLite answers to both names for its schema table, so each of them has to be kept out.
    EXPECT_FALSE(db.HasTable("sqlite_master"));
    EXPECT_EQ(ErrorOf([&] { db.OpenTable("sqlite_schema"); }), kErrTableNotFound);
}

} // namespace
} // namespace wendra
