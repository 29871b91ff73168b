/*
 * Checks the Database and Table classes from seeking and moving to locks and interrupted writes.
 * Most tests build a file in a temporary directory, open a cursor, choose an index, and compare a
 * walk over the records or an error number with what is expected. Plain SQLite connections play
 * the part of another program, and a file system that can be told to fail stops writes halfway.
 * Read locks and that file system are shared within the program, so tests that touch them have to
 * keep to an order: release before another program writes, disarm after the database is closed.
 */
#include "platform/database.h"

#include "platform/text_order.h"
#include "support/database_fixture.h"
#include "support/fault_vfs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

namespace wendra {
namespace {

using test::TempDir;

// Returns 0 when nothing is thrown, so comparing with 0 checks for success. An exception of
// another type is not caught here and fails the test.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const WendraError& e) {
        return e.Number();
    }
    return 0;
}

// Gives an empty text when nothing is thrown, in which a search for a part of the message finds
// nothing.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const WendraError& e) {
        return e.what();
    }
    return {};
}

// A table Esperanto(Entry, Nummer, Descr) with a non-unique index Entry, filled in order.
Database MakeEntries(const TempDir& dir, const std::vector<std::string>& entries) {
    Database db = Database::Create(dir.File("ESPERANT.MDB"));
    db.CreateTable("Esperanto", {FieldDef::Text("Entry"), FieldDef::Long("Nummer"), FieldDef::Memo("Descr")},
                   {{"Entry", {"Entry"}, false, false}});
    Table t = db.OpenTable("Esperanto");
    // Groups the additions into one transaction. It has to be committed below, because a
    // Transaction that goes out of scope without Commit is undone.
    Transaction tx(db);
    int n = 1;
    for (const auto& e : entries) {
        t.AddNew();
        t.SetField("Entry", e);
        // Numbers the records 1, 2, 3 in the order of adding, so a test can tell apart entries
        // that the index treats as equal.
        t.SetField("Nummer", n++);
        t.Update();
    }
    tx.Commit();
    return db;
}

// Follows whichever index is current and leaves the cursor past the last record, so a caller that
// wants to read a field afterwards has to move first.
std::vector<std::string> Walk(Table& t, const char* field = "Entry") {
    std::vector<std::string> out;
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) out.push_back(t.Field(field).AsText());
    return out;
}

// The mirror image of Walk: it ends before the first record, with Bof set.
std::vector<std::string> WalkBack(Table& t, const char* field = "Entry") {
    std::vector<std::string> out;
    for (t.MoveLast(); !t.Bof(); t.MovePrevious()) out.push_back(t.Field(field).AsText());
    return out;
}

// ---- seeking -------------------------------------------------------------------------------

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
    // Number 2 confirms that this is the second record added, and not the first one read again.
    EXPECT_EQ(t.Field("Nummer").AsLong(), 2);
    t.MoveNext();
    EXPECT_EQ(t.Field("Entry").AsText(), "bonan");

    // Equality compares the whole key: bon is only the beginning of three entries, so it matches
    // none. A failed seek leaves the cursor without a current record.
    t.Seek("=", "bon");
    EXPECT_TRUE(t.NoMatch());
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(ErrorOf([&] { t.Field("Entry"); }), kErrNoCurrentRecord);
}

// Seeks in a table without records are answered without asking the engine once the table is
// known to be empty; a record added afterwards is found, whoever adds it.
TEST(DatabaseSeek, ASeekInAnEmptyTableFindsARecordThatIsAddedLaterByAnyone) {
    using Add = std::function<void(Database& db, Table& seeker, const std::string& path)>;
    // The same record is added in each case, so the checks after it need not know who added it.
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
             // A second cursor on the same connection: the seeking cursor takes no part in the
             // change and has to learn of it some other way.
             Table other = db.OpenTable("Esperanto");
             addTo(other);
         }},
        {"another connection",
         [&](Database&, Table&, const std::string& path) {
             Database other = Database::Open(path);
             Table t = other.OpenTable("Esperanto");
             addTo(t);
         }},
        {"another program, once the read locks are given up",
         [](Database&, Table&, const std::string& path) {
             // The seeks before this have left a read lock on the file, and the insert below would
             // be refused as busy while it is held.
             ReleaseDatabaseLocks();
             sqlite3* other = nullptr;
             ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
             // The insert has to place the new entry in the text index, which is ordered by this
             // collation. A plain connection does not know it, so the same comparison is
             // registered under the same name.
             sqlite3_create_collation(other, "WENDRA", SQLITE_UTF8, nullptr,
                                      [](void*, int na, const void* a, int nb, const void* b) {
                                          // SQLite passes texts with their lengths and without a
                                          // closing zero, so the lengths must go along.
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
        // Made empty, closed and opened anew, so the cursor under test learns from the file that
        // the table has no records.
        MakeEntries(dir, {}).Close();
        const std::string path = dir.File("ESPERANT.MDB");
        Database db = Database::Open(path);
        Table t = db.OpenTable("Esperanto");
        t.SetIndex("Entry");
        // The later seeks are the ones that can be answered from what the first one found. Asking
        // for kato before it exists makes sure that its absence is not remembered either.
        for (const char* word : {"hundo", "kato", "kato"}) {
            t.Seek("=", word);
            EXPECT_TRUE(t.NoMatch() && t.Eof()) << word;
        }
        add(db, t, path);
        // Fails if the cursor still takes the table for empty, or still takes this key for
        // missing.
        t.Seek("=", "kato");
        ASSERT_FALSE(t.NoMatch());
        EXPECT_EQ(t.Field("Nummer").AsLong(), 7);
        t.Seek(">=", "a");
        EXPECT_FALSE(t.NoMatch());
        // Now that the table has a record, a missing key must still be reported as missing.
        t.Seek("=", "hundo");
        EXPECT_TRUE(t.NoMatch());
        t.Seek("=", "kato");
        // Deletes the only record, whoever added it, so the table is empty again and the next seek
        // must notice.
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
    // With alf, bet, cit and dom in index order, the upward comparisons give the nearest key from
    // below and the downward ones the nearest from above. So >= c gives cit, > cit gives dom and <
    // cit gives bet. Nothing comes after dom, so >= E has no match, and nothing comes before alf.
    struct Case {
        const char* Op;
        const char* Key;
        const char* Found; // nullptr: no match
    } cases[] = {
        {">=", "c", "cit"},  {">=", "cit", "cit"}, {">", "cit", "dom"}, {">=", "E", nullptr},
        {"<=", "cit", "cit"}, {"<", "cit", "bet"},  {"<", "alf", nullptr}, {">=", "", "alf"},
        {"=", "CIT", "cit"},
    };
    for (const auto& c : cases) {
        t.Seek(c.Op, c.Key);
        SCOPED_TRACE(std::string(c.Op) + " " + c.Key);
        if (!c.Found) {
            EXPECT_TRUE(t.NoMatch());
            // After a failed seek there is no current record whose Entry could be compared.
            continue;
        }
        ASSERT_FALSE(t.NoMatch());
        EXPECT_EQ(t.Field("Entry").AsText(), c.Found);
    }
    t.SetIndex("");
    EXPECT_EQ(ErrorOf([&] { t.Seek("=", "cit"); }), kErrNoCurrentIndex);
    // Nummer is a field of this table, but no index was made with that name.
    EXPECT_EQ(ErrorOf([&] { t.SetIndex("Nummer"); }), kErrIndexNotFound);
}

// A translation table with the two-field index Index1 = (Nummer, XEntry).
Database MakeTranslations(const TempDir& dir) {
    // In Index1 these six become 1 bank, 1 oever, 2 huis, 2 Huis, 2 woning, 3 boom. The two
    // spellings of huis are equal to the index and stay in the order of adding. Many expectations
    // below follow from this order.
    return test::WriteTranslationDatabase(dir.File("Dutch.MDB"), "Dutch",
                                          {{2, "huis"}, {1, "bank"}, {2, "Huis"}, {1, "oever"}, {3, "boom"}, {2, "woning"}});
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
    // The seek chooses the starting place only; moving on is not limited to the key, and runs from
    // the last record with 2 into the one with 3.
    EXPECT_EQ(t.Field("Nummer").AsLong(), 3);

    // Huis exists with number 2 but not with 1, so a match on each field separately is not enough.
    t.Seek("=", 1, "huis");
    EXPECT_TRUE(t.NoMatch());
    // No entry with number 1 comes at or after pan, as oever is the last of them. The search
    // therefore runs on to the first record with number 2.
    t.Seek(">=", 1, "pan");
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("Nummer").AsLong(), 2);
    EXPECT_EQ(t.Field("XEntry").AsText(), "huis");

    // With one key the second field is left out of the comparison, and the first record of the
    // group is found. It is also the first of the whole index, so one step back reaches Bof.
    t.Seek("=", 1);
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("XEntry").AsText(), "bank");
    t.MovePrevious();
    EXPECT_TRUE(t.Bof());

    // Three keys are more than the two fields of the index, and the seek is refused.
    EXPECT_EQ(ErrorOf([&] { t.Seek("=", std::vector<FieldValue>{1, "a", "b"}); }), kErrTypeConversion);
}

// ---- moving --------------------------------------------------------------------------------

TEST(DatabaseMove, FlagsAtBothEndsAndInAnEmptyTable) {
    TempDir dir;
    Database db = MakeEntries(dir, {"b", "a", "c"});
    Table t = db.OpenTable("Esperanto");
    t.SetIndex("Entry");
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(t.Eof());
    // In a table with records one flag is set at a time; both together mean that it is empty, as
    // at the end of this test.
    EXPECT_FALSE(t.Bof());
    EXPECT_EQ(ErrorOf([&] { t.Field("Entry"); }), kErrNoCurrentRecord);
    t.MoveNext(); // stays at the end
    EXPECT_TRUE(t.Eof());
    // From past the end, one step back gives the last record, and below one step forward from
    // before the start gives the first. No record is skipped at either end.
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
    // Moving in an empty table raises no error and leaves both flags set.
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
    // A fixed seed gives the same records in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Mixes upper and lower case, accented letters, a sign, a digit and a two-letter syllable.
    // Keys of one to three such parts give many equal ones among 1500 records.
    const char* syllables[] = {"a", "B", "é", "e", "Ë", "z", "þ", "-", "1", "ch"};
    struct Rec {
        std::optional<std::string> K;
        std::optional<int> N;
        int Order;
    };
    std::vector<Rec> recs;
    {
        Table t = db.OpenTable("T");
        Transaction tx(db);
        for (int i = 0; i < 1500; ++i) {
            Rec r;
            r.Order = i;
            // About one key in ten stays Null, and below about one number in seven, so Nulls occur
            // in either field and in both together.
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
    // Works out the expected order without the database: Null before any text, then the text
    // order, then the number with Null first. The sort must be stable, because records with equal
    // keys keep the order of adding.
    std::stable_sort(recs.begin(), recs.end(), [](const Rec& a, const Rec& b) {
        if (a.K.has_value() != b.K.has_value()) return !a.K.has_value();
        if (a.K && *a.K != *b.K) {
            int c = CompareIndexText(*a.K, *b.K);
            // Different spellings can still compare as equal, for instance in case only. Then the
            // number below decides, as it does in the index.
            if (c != 0) return c < 0;
        }
        if (a.N.has_value() != b.N.has_value()) return !a.N.has_value();
        // Two Nulls give false both ways, so such records count as equal and keep their order.
        return a.N && *a.N < *b.N;
    });
    auto describe = [](const std::optional<std::string>& k, const std::optional<int>& n) {
        // Shows a record as key and number, such as ch/2, or ch/<null> without a number, so Null
        // can be told from an empty text or 0.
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
    for (t.MoveLast(); !t.Bof(); t.MovePrevious()) backward.push_back(current());
    // Turned round so that both walks can be compared with the same list.
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(backward, expected);

    // Zig-zag from the middle: one step back and two forward, repeatedly.
    t.MoveFirst();
    for (int i = 0; i < 700; ++i) t.MoveNext();
    std::size_t pos = 700;
    for (int i = 0; i < 100; ++i) {
        // Each round goes one back and two forward, one record further on balance, so the 100
        // rounds end at 800, well inside the table. The change of direction is what matters:
        // records read ahead one way must not be given out the other way.
        t.MovePrevious();
        t.MoveNext();
        t.MoveNext();
        ++pos;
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
    // The new key sorts after f, so the record goes from the second place to the last. That is why
    // the next move ends at Eof and not at c.
    t.SetField("Entry", "x");
    t.Update();
    EXPECT_EQ(t.Field("Entry").AsText(), "x"); // the changed record stays current
    t.MoveNext();
    EXPECT_TRUE(t.Eof());

    // Delete every other record while walking.
    bool drop = true;
    // The order is now a, c, d, e, f, x. Deleting a, d and f leaves c, e and x, provided that each
    // move after a deletion goes to the very next record and skips none.
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
        if (drop) t.Delete();
        drop = !drop;
    }
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"c", "e", "x"}));
    t.MoveFirst();
    t.Delete();
    EXPECT_FALSE(t.HasCurrent());
    // A deleted record has an error number of its own, different from the one for a cursor that
    // stands at either end.
    EXPECT_EQ(ErrorOf([&] { t.Field("Entry"); }), kErrRecordDeleted);
    // The cursor keeps the place of the deleted c, so the next record is e.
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
    // Both changes concern records that the reader already holds: b must not turn up any more, and
    // c must show its new Descr.
    writer.Delete();
    reader.MoveNext();
    EXPECT_EQ(reader.Field("Entry").AsText(), "c");
    EXPECT_EQ(reader.Field("Descr").AsText(), "changed");
}

// ---- fields and values ---------------------------------------------------------------------

TEST(DatabaseFields, NullsNumbersDatesAndEveryByteOfAnEightBitText) {
    TempDir dir;
    Database db = Database::Create(dir.File("Values.MDB"));
    db.CreateTable("V", {FieldDef::Text("T", 255), FieldDef::Memo("M"), FieldDef::Long("L"), FieldDef::Integer("I"), FieldDef::Boolean("B"),
                         FieldDef::Date("D"), FieldDef::Double("F")});
    std::string all;
    // All byte values from 1 to 255, without the zero. These 255 characters also fill the field to
    // its full size.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    Table t = db.OpenTable("V");
    t.AddNew();
    t.SetField("T", all);
    t.SetField("L", "42"); // text that is a number converts
    t.SetField("B", FieldValue::Boolean(true));
    t.SetField("D", FieldValue::Date(2024, 3, 9));
    t.SetField("F", 2.5);
    EXPECT_EQ(t.Field("L").AsLong(), 42); // the edited value reads back before saving
    t.Update();
    t.MoveFirst();
    EXPECT_EQ(t.Field("T").AsText(), all);
    EXPECT_TRUE(t.Field("M").IsNull());
    // Fields that were not set in a new record are saved as Null, not as 0 or an empty text.
    EXPECT_TRUE(t.Field("I").IsNull());
    EXPECT_EQ(t.Field("L"), FieldValue(42));
    // True counts as -1 when read as a number, so code that compares with 1 would go wrong.
    EXPECT_EQ(t.Field("B").AsLong(), -1);
    EXPECT_TRUE(t.Field("B").AsBool());
    auto date = t.Field("D").AsDate();
    ASSERT_TRUE(date);
    EXPECT_EQ(*date, (FieldValue::DateParts{2024, 3, 9}));
    EXPECT_DOUBLE_EQ(t.Field("F").AsDouble(), 2.5);

    t.Edit();
    EXPECT_EQ(ErrorOf([&] { t.SetField("L", "vier"); }), kErrTypeConversion);
    // 40000 is past 32767, the largest signed 16-bit number.
    EXPECT_EQ(ErrorOf([&] { t.SetField("I", 40000); }), kErrOverflow);
    EXPECT_EQ(ErrorOf([&] { t.SetField("Opm", "x"); }), kErrMissingField);
    // The refused assignments do not end the edit; cancelling does, which is why the Update below
    // is reported as one without an edit.
    t.CancelUpdate();
    EXPECT_EQ(ErrorOf([&] { t.Field("Opm"); }), kErrMissingField);
    EXPECT_EQ(ErrorOf([&] { t.Update(); }), kErrUpdateWithoutEdit);
    EXPECT_TRUE(t.HasField("t")); // field names ignore case
}

TEST(FieldValue, ConversionsOfNullNumbersAndTexts) {
    // A half is rounded up, so 2.5 gives 3, and 4.6 in a text gives 5. Spaces around a number are
    // ignored in the conversion but kept in the text. The word True is true as a Boolean and yet 0
    // as a number. The text 1e400 is too large for a double and gives 0 and false.
    struct Case {
        FieldValue Value;
        std::int64_t Long;
        std::string Text;
        bool Bool;
    } cases[] = {
        {FieldValue(), 0, "", false},          {FieldValue(-1), -1, "-1", true},
        {FieldValue(2.5), 3, "2.5", true},     {FieldValue(" 42 "), 42, " 42 ", true},
        {FieldValue("4.6"), 5, "4.6", true},   {FieldValue("abc"), 0, "abc", false},
        {FieldValue("True"), 0, "True", true}, {FieldValue::Boolean(false), 0, "0", false},
        {FieldValue("1e400"), 0, "1e400", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(c.Value.AsLong(), c.Long);
        EXPECT_EQ(c.Value.AsText(), c.Text);
        EXPECT_EQ(c.Value.AsBool(), c.Bool);
    }
    EXPECT_EQ(FieldValue::Date(1998, 11, 29).AsText(), "1998-11-29");
    // A time after the date is accepted and dropped.
    EXPECT_EQ(FieldValue("1998-11-29 00:00:00").AsDate(), (FieldValue::DateParts{1998, 11, 29}));
    // Only year, month and day in that order will do, with two digits for month and day and a
    // month that exists.
    for (const char* bad : {"29-11-1998", "1998-13-01", "1998-1-1", "", "abcd-ef-gh"}) EXPECT_FALSE(FieldValue(bad).AsDate()) << bad;
    // A number is not read as a date, even when its digits would form one.
    EXPECT_FALSE(FieldValue(19981129).AsDate());
}

TEST(DatabaseFields, UniqueAndPrimaryIndexesRefuseDuplicatesIgnoringCaseAndNulls) {
    TempDir dir;
    Database db = Database::Create(dir.File("EO00.MDB"));
    db.CreateTable("UserDict", {FieldDef::Text("Esperanto"), FieldDef::Text("Vertaling")},
                   {{"Esperanto", {"Esperanto"}, true, true}, {"Vertaling", {"Vertaling"}, false, false}});
    Table t = db.OpenTable("UserDict");
    t.AddNew();
    t.SetField("Esperanto", "bona");
    t.SetField("Vertaling", "goed");
    t.Update();
    t.AddNew();
    t.SetField("Esperanto", "BONA");
    // The index compares BONA and bona as equal, so the second is a duplicate.
    EXPECT_EQ(ErrorOf([&] { t.Update(); }), kErrDuplicateKey);
    t.CancelUpdate();
    t.AddNew();
    t.SetField("Vertaling", "zonder");
    // A new record without an Esperanto value would put a Null into the first index, which does
    // not accept it.
    EXPECT_EQ(ErrorOf([&] { t.Update(); }), kErrNullInIndex);
    t.CancelUpdate();
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(Walk(t, "Vertaling"), (std::vector<std::string>{"goed"}));
}

// ---- definitions ---------------------------------------------------------------------------

TEST(DatabaseDefinitions, TablesFieldsAndIndexesAsDefinedAndAppended) {
    TempDir dir;
    Database db = MakeTranslations(dir);
    EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Dutch"}));
    EXPECT_TRUE(db.HasTable("DUTCH"));
    auto fields = db.TableFields("Dutch");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1], FieldDef::Text("XEntry"));
    EXPECT_EQ(fields[0].Type, FieldType::Long);

    Table open = db.OpenTable("Dutch");
    open.SetIndex("Index1");
    open.MoveFirst();
    db.AppendField("Dutch", FieldDef::Text("CWoord"));
    db.AppendIndex("Dutch", {"CWoord", {"CWoord"}, false, false});
    db.AppendField("Dutch", FieldDef::Long("Volgorde"));
    // Unique, yet it can be made while the field is Null in each record. The loop below fills it
    // with different numbers.
    db.AppendIndex("Dutch", {"Volgorde", {"Volgorde"}, false, true});
    EXPECT_EQ(ErrorOf([&] { db.AppendField("Dutch", FieldDef::Text("cwoord")); }), kErrFieldExists);
    EXPECT_EQ(ErrorOf([&] { db.AppendIndex("Dutch", {"CWoord", {"XEntry"}, false, false}); }), kErrIndexExists);
    EXPECT_EQ(ErrorOf([&] { db.AppendIndex("Dutch", {"X", {"Nope"}, false, false}); }), kErrMissingField);

    // A cursor opened before sees the new fields, Null in existing records.
    EXPECT_EQ(open.Field("XEntry").AsText(), "bank");
    EXPECT_TRUE(open.Field("CWoord").IsNull());
    int k = 0;
    for (open.MoveFirst(); !open.Eof(); open.MoveNext()) {
        open.Edit();
        // Counts down from 10 along Index1, from bank with 10 to boom with 5. Walking by Volgorde
        // then gives the records in reverse, which shows that the new index was kept up to date by
        // the edits.
        open.SetField("Volgorde", 10 - k++);
        open.Update();
    }
    open.SetIndex("Volgorde");
    EXPECT_EQ(Walk(open, "XEntry"), (std::vector<std::string>{"boom", "woning", "Huis", "huis", "oever", "bank"}));

    auto indexes = db.TableIndexes("Dutch");
    ASSERT_EQ(indexes.size(), 4u);
    EXPECT_EQ(indexes[1], (IndexDef{"Index1", {"Nummer", "XEntry"}, false, false}));
    EXPECT_EQ(indexes[2], (IndexDef{"Volgorde", {"Volgorde"}, false, true}));

    EXPECT_EQ(ErrorOf([&] { db.CreateTable("Dutch", {FieldDef::Text("A")}); }), kErrTableExists);
    EXPECT_EQ(ErrorOf([&] { db.OpenTable("Versie"); }), kErrTableNotFound);
}

TEST(DatabaseDefinitions, NamesFromDataMustBePlainIdentifiers) {
    TempDir dir;
    Database db = MakeTranslations(dir);
    for (const char* bad : {"Dutch\"; DROP TABLE Dutch; --", "", "1abc", "a b", "Dutch.x"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ErrorOf([&] { db.CreateTable(bad, {FieldDef::Text("A")}); }), kErrInvalidName);
        // A lookup never needs the name to be well formed, so the answer is simply that there is
        // no such table.
        EXPECT_EQ(ErrorOf([&] { db.OpenTable(bad); }), kErrTableNotFound);
        EXPECT_EQ(ErrorOf([&] { db.AppendField("Dutch", FieldDef::Text(bad)); }), kErrInvalidName);
    }
    EXPECT_TRUE(db.HasTable("Dutch"));
    // A value is data, never SQL.
    Table t = db.OpenTable("Dutch");
    t.SetIndex("XEntry");
    t.Seek("=", "x' OR '1'='1");
    EXPECT_TRUE(t.NoMatch());
}

// ---- opening -------------------------------------------------------------------------------

// A table just opened stands on its first record, read when it is first asked for: an index
// chosen before that gives the first record of the index; a seek that is refused leaves the
// cursor where it stood.
TEST(DatabaseOpen, AnOpenedTableStandsOnTheFirstRecordOfTheOrderItIsFirstReadIn) {
    TempDir dir;
    Database db = MakeTranslations(dir);
    {
        Table t = db.OpenTable("Dutch", true);
        EXPECT_FALSE(t.Eof());
        // Without an index the first record is the one added first.
        EXPECT_EQ(t.Field("XEntry").AsText(), "huis");
        t.MoveNext();
        EXPECT_EQ(t.Field("XEntry").AsText(), "bank");
    }
    {
        Table t = db.OpenTable("Dutch", true);
        // Chosen before anything is read, so the first record is bank, the first by XEntry, and
        // not huis as above.
        t.SetIndex("XEntry");
        EXPECT_EQ(t.Field("XEntry").AsText(), "bank");
        t.MoveNext();
        EXPECT_EQ(t.Field("XEntry").AsText(), "boom");
    }
    {
        Table t = db.OpenTable("Dutch", true);
        t.SetIndex("Index1");
        // An unknown operator is refused before the cursor moves; the same goes for too many keys
        // below.
        EXPECT_EQ(ErrorOf([&] { t.Seek("~", 1); }), kErrTypeConversion);
        EXPECT_EQ(ErrorOf([&] { t.Seek("=", std::vector<FieldValue>{FieldValue(1), FieldValue("bank"), FieldValue(3)}); }),
                  kErrTypeConversion);
        EXPECT_TRUE(t.HasCurrent());
        // Still the first record of Index1, just as if no seek had been tried.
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
    EXPECT_FALSE(db.HasTable("sqlite_master"));
    EXPECT_EQ(ErrorOf([&] { db.OpenTable("sqlite_schema"); }), kErrTableNotFound);
}

// Tables that another connection of the program makes or drops are seen at once.
TEST(DatabaseOpen, TablesMadeOrDroppedThroughAnotherConnectionAreSeen) {
    TempDir dir;
    MakeTranslations(dir).Close();
    Database reader = Database::Open(dir.File("Dutch.MDB"), false, true);
    Table dutch = reader.OpenTable("Dutch");
    EXPECT_EQ(dutch.Field("XEntry").AsText(), "huis");
    EXPECT_FALSE(reader.HasTable("Versie"));

    Database writer = Database::Open(dir.File("Dutch.MDB"));
    writer.CreateTable("Versie", {FieldDef::Long("Versie")});
    EXPECT_TRUE(reader.HasTable("versie"));
    Table versie = reader.OpenTable("versie");
    // Looked up in lower case, but named as in the definition.
    EXPECT_EQ(versie.Name(), "Versie");
    EXPECT_TRUE(versie.Eof());
    versie.Close();

    writer.DeleteTable("Versie");
    EXPECT_FALSE(reader.HasTable("Versie"));
    EXPECT_EQ(ErrorOf([&] { reader.OpenTable("Versie"); }), kErrTableNotFound);
    // A connection that read the schema while the table was there.
    writer.CreateTable("Versie", {FieldDef::Long("Versie")});
    Database other = Database::Open(dir.File("Dutch.MDB"), false, true);
    // Leaves this connection with a schema that still contains Versie; the drop that follows makes
    // it out of date.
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
        // Made through SQLite itself, as the doubled quote has to end up in the file as one quote
        // in the name.
        ASSERT_EQ(sqlite3_exec(raw, "CREATE INDEX \"Dutch.we\"\"ird\" ON Dutch (Nummer)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    Database db = Database::Open(dir.File("Dutch.MDB"), false, true);
    auto indexes = db.TableIndexes("Dutch");
    ASSERT_EQ(indexes.size(), 3u);
    EXPECT_EQ(indexes[2], (IndexDef{"we\"ird", {"Nummer"}, false, false}));
    Table t = db.OpenTable("Dutch");
    t.SetIndex("we\"ird");
    t.Seek("=", 3);
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("XEntry").AsText(), "boom");
}

TEST(DatabaseOpen, MissingJetAndForeignFilesAreReportedByName) {
    TempDir dir;
    EXPECT_EQ(ErrorOf([&] { Database::Open(dir.File("NONE.MDB")); }), kErrMissingDatabase);
    // A directory exists under this path, but it is reported in the same way as a missing file.
    EXPECT_EQ(ErrorOf([&] { Database::Open(dir.Path()); }), kErrMissingDatabase);

    // The text that marks a Jet file starts after four bytes. The zeros added below only give the
    // file some length.
    std::string jet(4, '\0');
    jet += "Standard Jet DB";
    jet += std::string(2048, '\0');
    std::string jetPath = dir.Write("OLD.MDB", jet);
    EXPECT_TRUE(Database::IsJetFile(jetPath));
    EXPECT_EQ(ErrorOf([&] { Database::Open(jetPath); }), kErrNotADatabase);
    std::string message = MessageOf([&] { Database::Open(jetPath); });
    // The user has to be told which file is meant and what kind of file it is.
    EXPECT_NE(message.find(jetPath), std::string::npos);
    EXPECT_NE(message.find("Jet"), std::string::npos);

    std::string text = dir.Write("TEXT.MDB", "just some words, not a database at all\n");
    EXPECT_FALSE(Database::IsJetFile(text));
    EXPECT_EQ(ErrorOf([&] { Database::Open(text); }), kErrNotADatabase);

    // The length 16 is given because the marker ends in a zero byte, where a plain C string would
    // stop. With 40 more bytes the file has 56, fewer than the 100 of a complete SQLite header.
    std::string cut = dir.Write("CUT.MDB", std::string("SQLite format 3\0", 16) + std::string(40, '\x7f'));
    // The table is opened as well, so the damage may be noticed either on opening the file or on
    // first reading it.
    EXPECT_EQ(ErrorOf([&] { Database::Open(cut, false, true).OpenTable("Esperanto"); }), kErrNotADatabase);
}

TEST(DatabaseOpen, NamesAreFoundIgnoringCaseAndReadOnlyRefusesChanges) {
    TempDir dir;
    MakeEntries(dir, {"a"}).Close();
    // The file was made as ESPERANT.MDB and is found under another spelling, also where the file
    // system itself tells them apart.
    Database db = Database::Open(dir.File("esperant.mdb"), false, true);
    EXPECT_TRUE(db.ReadOnly());
    Table t = db.OpenTable("esperanto");
    EXPECT_EQ(t.Name(), "Esperanto");
    // Refused at the start of an edit already, not only when it is saved.
    EXPECT_EQ(ErrorOf([&] { t.Edit(); }), kErrReadOnly);
    EXPECT_EQ(ErrorOf([&] { db.AppendField("Esperanto", FieldDef::Long("X")); }), kErrReadOnly);

    Database rw = Database::Open(dir.File("ESPERANT.MDB"));
    // A cursor can be read-only in a database that is not, and then refuses changes in the same
    // way.
    Table ro = rw.OpenTable("Esperanto", true);
    EXPECT_EQ(ErrorOf([&] { ro.AddNew(); }), kErrReadOnly);
    // Names that differ only in case count as the same file, so Create does not put a second one
    // beside it.
    EXPECT_EQ(ErrorOf([&] { Database::Create(dir.File("Esperant.mdb")); }), kErrDatabaseExists);

    rw.Close();
    // Closing the database closes its cursors too. Using one afterwards must give an error; which
    // one is left open here.
    EXPECT_FALSE(ro.IsOpen());
    EXPECT_NE(ErrorOf([&] { ro.MoveNext(); }), 0);
}

// ---- locks --------------------------------------------------------------------------------

// A database keeps its read lock between reads. Another connection of the program that
// changes the file takes it away first; another program can write once the locks are given up.
TEST(DatabaseLocks, ReadLocksGiveWayToWritersOfThisProgramAndOnReleaseToOthers) {
    TempDir dir;
    MakeEntries(dir, {"a", "b"}).Close();
    Database reader = Database::Open(dir.File("ESPERANT.MDB"), false, true);
    Table r = reader.OpenTable("Esperanto");
    r.SetIndex("Entry");
    // A read takes the lock, and it is kept after the seek has finished.
    r.Seek("=", "a");
    ASSERT_FALSE(r.NoMatch());

    Database writer = Database::Open(dir.File("ESPERANT.MDB"));
    Table w = writer.OpenTable("Esperanto");
    w.AddNew();
    w.SetField("Entry", "c");
    w.Update(); // would wait and fail with 3045 if the reader kept its lock
    r.Seek("=", "c");
    EXPECT_FALSE(r.NoMatch());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("ESPERANT.MDB").c_str(), &other), SQLITE_OK);
    // The writer took the reader's lock away, so another read is needed to have one again before
    // the other program tries to write.
    r.Seek("=", "b");
    const char* change = "CREATE TABLE Extra (A INTEGER)";
    // SQLite cannot finish a write while another connection holds a read lock. The same statement
    // succeeds once the lock is released.
    EXPECT_EQ(sqlite3_exec(other, change, nullptr, nullptr, nullptr), SQLITE_BUSY);
    ReleaseDatabaseLocks();
    EXPECT_EQ(sqlite3_exec(other, change, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The reader has to notice a table made outside the program, although it already knew the
    // schema.
    EXPECT_TRUE(reader.HasTable("Extra"));
}

TEST(DatabaseOpen, RemovingADatabaseTakesItsLeftOverJournalAlong) {
    TempDir dir;
    MakeEntries(dir, {"a"}).Close();
    dir.Write("ESPERANT.MDB-journal", std::string(512, 'j'));
    EXPECT_TRUE(Database::Remove(dir.File("esperant.mdb")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("ESPERANT.MDB")));
    // A journal that stayed behind could be taken for that of a new database with the same name
    // and be played back into it.
    EXPECT_FALSE(std::filesystem::exists(dir.File("ESPERANT.MDB-journal")));
    // Removing a file that is not there gives false and raises no error.
    EXPECT_FALSE(Database::Remove(dir.File("ESPERANT.MDB")));
}

// ---- transactions and failures -------------------------------------------------------------

TEST(DatabaseTransactions, RollbackAndAnEscapingErrorLeaveTheTableAsItWas) {
    TempDir dir;
    Database db = MakeEntries(dir, {"a", "b"});
    Table t = db.OpenTable("Esperanto");
    t.SetIndex("Entry");
    db.BeginTrans();
    t.MoveFirst();
    t.Edit();
    t.SetField("Entry", "z");
    t.Update();
    t.AddNew();
    t.SetField("Entry", "c");
    t.Update();
    db.Rollback();
    // The walk goes by the index, so this also shows that the index entries for z and c are gone.
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b"}));

    try {
        // The exception leaves this block before any Commit, and the destructor then undoes the
        // deletion.
        Transaction tx(db);
        t.MoveFirst();
        t.Delete();
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b"}));
    // The depth is back at 0, so the Commit below has nothing to end and is refused.
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(ErrorOf([&] { db.CommitTrans(); }), kErrTransaction);
}

TEST(DatabaseTransactions, UpdateAllVisitsInIndexOrderAndAnExceptionChangesNothing) {
    TempDir dir;
    Database db = MakeEntries(dir, {"c", "a", "b"});
    db.AppendField("Esperanto", FieldDef::Long("Volgorde"));
    Table t = db.OpenTable("Esperanto");
    t.SetIndex("Entry");
    std::vector<std::string> seen;
    auto rank = [&](std::int64_t k, const std::vector<FieldValue>& in, std::vector<FieldValue>& out) {
        seen.push_back(in[0].AsText());
        EXPECT_TRUE(out[0].IsNull());
        // Positions count from 0 along the index, so c, added first but visited last, has k = 2
        // and gets 20.
        out[0] = static_cast<long long>(10 * k);
    };
    EXPECT_EQ(t.UpdateAll({"Entry"}, {"Volgorde"}, rank), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    t.Seek("=", "c");
    EXPECT_EQ(t.Field("Volgorde").AsLong(), 20);

    // Fails at the last of the three records, when the other two have been handed a new value.
    auto failing = [](std::int64_t k, const std::vector<FieldValue>&, std::vector<FieldValue>& out) {
        if (k == 2) throw std::runtime_error("stop");
        out[0] = -1;
    };
    EXPECT_THROW(t.UpdateAll({}, {"Volgorde"}, failing), std::runtime_error);
    // Being unique, the index could not be made if a and b had both kept -1. The walk then
    // confirms the ranks 0, 10 and 20.
    db.AppendIndex("Esperanto", {"Volgorde", {"Volgorde"}, false, true});
    t.SetIndex("Volgorde");
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b", "c"}));
    // A duplicate in a unique index fails in the engine: nothing is changed either.
    auto same = [](std::int64_t, const std::vector<FieldValue>&, std::vector<FieldValue>& out) { out[0] = 5; };
    EXPECT_EQ(ErrorOf([&] { t.UpdateAll({}, {"Volgorde"}, same); }), kErrDuplicateKey);
    // The ranks of the first update are still there, so the 5 given to the first record was taken
    // back as well.
    t.Seek("=", 20);
    EXPECT_EQ(t.Field("Entry").AsText(), "c");
}

// The file system stops after n writes, for every n, in the middle of a transaction that
// changes, adds and deletes records: afterwards the table holds either all of it or none of it.
TEST(DatabaseTransactions, AWriteThatStopsHalfwayLeavesTheOldOrTheNewTableNeverAMixture) {
    auto& vfs = test::FaultVfs::Get();
    std::vector<std::string> before, after;
    // Starting at 1000 gives each number four digits, so the text order is the order of adding and
    // the list needs no sorting.
    for (int i = 0; i < 300; ++i) before.push_back("w" + std::to_string(1000 + i));
    for (int i = 0; i < 300; ++i) {
        // Of each three records the first is deleted, the second gets an x for its w and the third
        // stays. That leaves 200, and zz makes 201.
        if (i % 3 == 0) continue;
        after.push_back(i % 3 == 1 ? "x" + std::to_string(1000 + i) : "w" + std::to_string(1000 + i));
    }
    after.push_back("zz");
    std::sort(after.begin(), after.end());
    int failures = 0;
    bool completed = false;
    // Goes up by 1 as far as 8 and then in growing steps: 8 is followed by 10, 16 by 19. Early
    // stops are tried one by one and later ones more thinly, until a round gets through.
    for (int budget = 0; !completed && budget < 400; budget += 1 + budget / 8) {
        TempDir dir;
        // Each round starts from a fresh file, written before any fault is set.
        MakeEntries(dir, before).Close();
        DatabaseOptions options;
        options.Vfs = test::kFaultVfsName;
        int error = 0;
        {
            Database db = Database::Open(dir.File("ESPERANT.MDB"), options);
            // Set after opening, so the budget is spent on the transaction and not on opening the
            // file.
            vfs.FailAfter(budget);
            try {
                Table t = db.OpenTable("Esperanto");
                Transaction tx(db);
                int i = 0;
                // No index is chosen, so the walk keeps to the order of adding and a record that
                // gets a new Entry does not come by again. The counter goes up for deleted records
                // too, which keeps it in step with the lists above.
                for (t.MoveFirst(); !t.Eof(); t.MoveNext(), ++i) {
                    if (i % 3 == 0) {
                        t.Delete();
                    } else if (i % 3 == 1) {
                        t.Edit();
                        t.SetField("Entry", "x" + t.Field("Entry").AsText().substr(1));
                        t.Update();
                    }
                }
                t.AddNew();
                t.SetField("Entry", "zz");
                t.Update();
                tx.Commit();
            } catch (const WendraError& e) {
                // By now the Transaction has gone out of scope while writes were still failing, so
                // undoing could not count on the file system either.
                error = e.Number();
            }
            db.Close();
            // Only after Close, so that closing gets no chance to complete writes that were meant
            // to fail.
            vfs.Disarm();
        }
        // Opened without the failing file system, as the program would find the file after a
        // restart.
        Database check = Database::Open(dir.File("ESPERANT.MDB"), false, true);
        Table t = check.OpenTable("Esperanto");
        t.SetIndex("Entry");
        std::vector<std::string> now = Walk(t);
        if (error) {
            ++failures;
            // An error reported to the caller has to mean that nothing was changed, not just that
            // the table is consistent.
            EXPECT_EQ(now, before) << "budget " << budget;
        } else {
            completed = true;
            EXPECT_EQ(now, after) << "budget " << budget;
        }
    }
    // Makes sure that the faults really struck at several points; if none did, the first round
    // would succeed and prove nothing.
    EXPECT_GT(failures, 3);
    // The loop also ends when the budget reaches 400, and then the successful case would not have
    // been checked.
    EXPECT_TRUE(completed);
}

TEST(DatabaseTransactions, ASingleUpdateThatFailsChangesNothing) {
    auto& vfs = test::FaultVfs::Get();
    TempDir dir;
    MakeEntries(dir, {"a", "b"}).Close();
    DatabaseOptions options;
    options.Vfs = test::kFaultVfsName;
    {
        Database db = Database::Open(dir.File("ESPERANT.MDB"), options);
        Table t = db.OpenTable("Esperanto");
        // A table just opened stands on its first record, so this edits a without a move.
        t.Edit();
        t.SetField("Entry", "changed");
        t.SetField("Descr", std::string(5000, 'd')); // spills to more than one page
        // One write still succeeds, so the update is broken off after it has begun and not before.
        // No Transaction is used here: a single Update has to undo itself.
        vfs.FailAfter(1);
        EXPECT_EQ(ErrorOf([&] { t.Update(); }), kErrDiskIoDb);
        vfs.Disarm();
    }
    Database check = Database::Open(dir.File("ESPERANT.MDB"), false, true);
    Table t = check.OpenTable("Esperanto");
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b"}));
    // The walk ended past the last record, so the cursor has to go back before Descr can be read.
    t.MoveFirst();
    EXPECT_TRUE(t.Field("Descr").IsNull());
}

} // namespace
} // namespace wendra
