/*
 * Runs the database layer on real files in temporary directories and checks opening, locking
 * between connections, and undoing of changes. Errors are compared by number through ErrorOf, and
 * by text where the user needs the file's name. The failure tests write through a file system that
 * stops after a set number of writes, then open the file again without it to see what reached the
 * disk. That file system is one shared object, so whoever arms it must disarm it before anything
 * else relies on it.
 */
#include "platform/database.h"

#include "database_test_support.h"
#include "support/fault_vfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendra {
namespace {

using test::ErrorOf;
using test::MakeEntries;
using test::MessageOf;
using test::TempDir;
using test::Walk;

// ---- opening --------------------------------------------------------------------------------

TEST(DatabaseOpen, MissingJetAndForeignFilesAreReportedByName) {
    TempDir dir;
    EXPECT_EQ(ErrorOf([&] { Database::Open(dir.File("NONE.MDB")); }), kErrMissingDatabase);
    // A directory exists under its path but is no database file, and it gets the same error as a
    // missing one.
    EXPECT_EQ(ErrorOf([&] { Database::Open(dir.Path()); }), kErrMissingDatabase);

    // The Jet signature stands four bytes into the file, so the check cannot simply compare the
    // beginning.
    std::string jet(4, '\0');
    jet += "Standard Jet DB";
    jet += std::string(2048, '\0');
    std::string jetPath = dir.Write("OLD.MDB", jet);
    EXPECT_TRUE(Database::IsJetFile(jetPath));
    EXPECT_EQ(ErrorOf([&] { Database::Open(jetPath); }), kErrNotADatabase);
    std::string message = MessageOf([&] { Database::Open(jetPath); });
    EXPECT_NE(message.find(jetPath), std::string::npos);
    EXPECT_NE(message.find("Jet"), std::string::npos);

    std::string text = dir.Write("TEXT.MDB", "just some words, not a database at all\n");
    EXPECT_FALSE(Database::IsJetFile(text));
    EXPECT_EQ(ErrorOf([&] { Database::Open(text); }), kErrNotADatabase);

    // The length 16 is given because the SQLite signature ends in a zero byte, which a plain C
    // string would lose. SQLite may put off reading the header until the first access, so the
    // lambda opens a table too and the error counts wherever it arises.
    std::string cut = dir.Write("CUT.MDB", std::string("SQLite format 3\0", 16) + std::string(40, '\x7f'));
    EXPECT_EQ(ErrorOf([&] { Database::Open(cut, false, true).OpenTable("Esperanto"); }), kErrNotADatabase);

    // The engine would take an empty file for an empty database: its tables would just be gone.
    std::string empty = dir.Write("EMPTY.MDB", "");
    // Both modes matter: a writable connection could turn the empty file into a new database, and
    // a read-only one could show it as having no tables.
    for (bool readOnly : {true, false}) {
        EXPECT_EQ(ErrorOf([&] { Database::Open(empty, false, readOnly); }), kErrNotADatabase);
        EXPECT_NE(MessageOf([&] { Database::Open(empty, false, readOnly); }).find(empty + " is empty"),
                  std::string::npos);
    }
    EXPECT_EQ(test::ReadFile(empty), ""); // and it is left as it is
}

TEST(DatabaseOpen, NamesAreFoundIgnoringCaseAndReadOnlyRefusesChanges) {
    TempDir dir;
    MakeEntries(dir, {"a"}).Close();
    // The file is stored as ESPERANT.MDB, so where the file system tells case apart, the name has
    // to be searched for. The table is likewise asked for in lower case and reports its stored
    // spelling.
    Database db = Database::Open(dir.File("esperant.mdb"), false, true);
    EXPECT_TRUE(db.ReadOnly());
    Table t = db.OpenTable("esperanto");
    EXPECT_EQ(t.Name(), "Esperanto");
    // The refusal comes from Edit itself, before any field is set, and not only from Update.
    EXPECT_EQ(ErrorOf([&] { t.Edit(); }), kErrReadOnly);
    EXPECT_EQ(ErrorOf([&] { db.AppendField("Esperanto", FieldDef::Long("X")); }), kErrReadOnly);

    Database rw = Database::Open(dir.File("ESPERANT.MDB"));
    // A table can be read-only although its database is writable, so the right to change is
    // checked for the table too.
    Table ro = rw.OpenTable("Esperanto", true);
    EXPECT_EQ(ErrorOf([&] { ro.AddNew(); }), kErrReadOnly);
    EXPECT_EQ(ErrorOf([&] { Database::Create(dir.File("Esperant.mdb")); }), kErrDatabaseExists);

    // Closing the database closes its tables. The Table object outlives that, and using it must
    // end in an error, not reach into the closed connection.
    rw.Close();
    EXPECT_FALSE(ro.IsOpen());
    EXPECT_NE(ErrorOf([&] { ro.MoveNext(); }), 0);
}

TEST(DatabaseOpen, RemovingADatabaseTakesItsLeftOverJournalAlong) {
    TempDir dir;
    MakeEntries(dir, {"a"}).Close();
    // A journal left behind would be dangerous: SQLite could roll it back into a new database
    // created later under the same name.
    dir.Write("ESPERANT.MDB-journal", std::string(512, 'j'));
    EXPECT_TRUE(Database::Remove(dir.File("esperant.mdb")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("ESPERANT.MDB")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("ESPERANT.MDB-journal")));
    EXPECT_FALSE(Database::Remove(dir.File("ESPERANT.MDB")));
}

// ---- locks ----------------------------------------------------------------------------------

// A database keeps its read lock between reads. Another connection of the program that
// changes the file takes it away first; another program can write once the locks are given up.
TEST(DatabaseLocks, ReadLocksGiveWayToWritersOfThisProgramAndOnReleaseToOthers) {
    TempDir dir;
    MakeEntries(dir, {"a", "b"}).Close();
    Database reader = Database::Open(dir.File("ESPERANT.MDB"), false, true);
    Table r = reader.OpenTable("Esperanto");
    r.SetIndex("Entry");
    r.Seek("=", "a");
    ASSERT_FALSE(r.NoMatch());

    Database writer = Database::Open(dir.File("ESPERANT.MDB"));
    Table w = writer.OpenTable("Esperanto");
    w.AddNew();
    w.SetField("Entry", "c");
    w.Update(); // would wait and fail with 3045 if the reader kept its lock
    // The reader was opened before "c" was written and has to find it without being opened again.
    r.Seek("=", "c");
    EXPECT_FALSE(r.NoMatch());

    // A bare SQLite connection plays the other program. The database layer does not know of it, so
    // no lock gives way to it by itself.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("ESPERANT.MDB").c_str(), &other), SQLITE_OK);
    // The writer's update took the reader's lock away, so this read is needed to take it again.
    // Without it the next statement would have nothing to run into.
    r.Seek("=", "b");
    const char* change = "CREATE TABLE Extra (A INTEGER)";
    EXPECT_EQ(sqlite3_exec(other, change, nullptr, nullptr, nullptr), SQLITE_BUSY);
    ReleaseDatabaseLocks();
    EXPECT_EQ(sqlite3_exec(other, change, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The reader must also notice a table that was created behind its back.
    EXPECT_TRUE(reader.HasTable("Extra"));
}

// ---- transactions and failures --------------------------------------------------------------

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
    // Walk follows the Entry index. Had the changes stayed, it would give b, c, z.
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b"}));

    try {
        // No Commit is reached, so the destructor rolls back as the exception leaves the block.
        // The depth must then be 0 again, and a commit without an open transaction is an error.
        Transaction tx(db);
        t.MoveFirst();
        t.Delete();
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(ErrorOf([&] { db.CommitTrans(); }), kErrTransaction);
}

// The file system stops after n writes, for every n, in the middle of a transaction that
// changes, adds and deletes records: afterwards the table holds either all of it or none of it.
TEST(DatabaseTransactions, AWriteThatStopsHalfwayLeavesTheOldOrTheNewTableNeverAMixture) {
    auto& vfs = test::FaultVfs::Get();
    std::vector<std::string> before, after;
    // All numbers have four digits, so the order of the text is also the order of the numbers.
    for (int i = 0; i < 300; ++i) before.push_back("w" + std::to_string(1000 + i));
    for (int i = 0; i < 300; ++i) {
        // Of each three records the first is deleted, the second renamed from w to x and the third
        // kept: w1000 goes, w1001 becomes x1001, w1002 stays. With "zz" that makes 201 records.
        if (i % 3 == 0) continue;
        after.push_back(i % 3 == 1 ? "x" + std::to_string(1000 + i) : "w" + std::to_string(1000 + i));
    }
    after.push_back("zz");
    std::sort(after.begin(), after.end());
    int failures = 0;
    bool completed = false;
    // The budget rises by one up to 8 and then in growing steps: 8, 10, 12, 14, 16, 19. Early
    // failures are tried closely, and the loop ends with the first round that gets through.
    for (int budget = 0; !completed && budget < 400; budget += 1 + budget / 8) {
        TempDir dir;
        MakeEntries(dir, before).Close();
        DatabaseOptions options;
        options.Vfs = test::kFaultVfsName;
        int error = 0;
        {
            Database db = Database::Open(dir.File("ESPERANT.MDB"), options);
            // Armed only after opening, so the budget is spent on the work in the transaction and
            // not on opening the file.
            vfs.FailAfter(budget);
            try {
                Table t = db.OpenTable("Esperanto");
                Transaction tx(db);
                int i = 0;
                // No index is set here, because renaming Entry under an index could move the
                // record along the walk. The counter i has to match the position in the list of
                // old names.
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
                error = e.Number();
            }
            // Closing happens while writes still fail, so it cannot quietly complete what the
            // transaction did not.
            db.Close();
            vfs.Disarm();
        }
        // A fresh connection through the normal file system shows the state on disk, not what the
        // failed connection held in memory.
        Database check = Database::Open(dir.File("ESPERANT.MDB"), false, true);
        Table t = check.OpenTable("Esperanto");
        t.SetIndex("Entry");
        std::vector<std::string> now = Walk(t);
        if (error) {
            ++failures;
            EXPECT_EQ(now, before) << "budget " << budget;
        } else {
            completed = true;
            EXPECT_EQ(now, after) << "budget " << budget;
        }
    }
    // Guards against a test that proves nothing: several rounds must really have failed, and one
    // must have succeeded within the largest budget.
    EXPECT_GT(failures, 3);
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
        t.Edit();
        t.SetField("Entry", "changed");
        t.SetField("Descr", std::string(5000, 'd')); // spills to more than one page
        // One write gets through and the next fails, so the update breaks off partway. There is no
        // Transaction here, so Update must be atomic by itself.
        vfs.FailAfter(1);
        EXPECT_EQ(ErrorOf([&] { t.Update(); }), kErrDiskIoDb);
        vfs.Disarm();
    }
    Database check = Database::Open(dir.File("ESPERANT.MDB"), false, true);
    Table t = check.OpenTable("Esperanto");
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"a", "b"}));
    // Walk has run to the end, so the position must be set again. The long field is checked too,
    // because the old Entry alone would not show that all of the record was undone.
    t.MoveFirst();
    EXPECT_TRUE(t.Field("Descr").IsNull());
}

} // namespace
} // namespace wendra
