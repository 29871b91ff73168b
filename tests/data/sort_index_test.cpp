/*
 * Tests how a language table gets its sort index and how a program decides whether that index can
 * be used. Building works in two phases, leaving a key in CWoord and a rank in Volgorde, and the
 * Index flag in the Versie table records success. SortIndexUsable looks at the edition and that
 * flag, asks the user when the index is absent, and remembers the last file tested, so the order
 * of checks within a test matters. The fixture supplies small databases, scripted answers and a
 * host that records the progress window.
 */
#include "data/sort_index.h"

#include "support/program_fixture.h"

#include "data/msg_sorting.h"
#include "data/sort_key.h"
#include "platform/database.h"
#include "platform/text_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace wendra {
namespace {

using test::ProgramFixture;

// Records what the progress window showed each time the model told its view to mirror it.
class RecordingHost : public WindowHost {
public:
    // The defaulted comparison lets a test compare a whole run of frames with one expected list.
    struct Frame {
        std::string Caption, Tekst, lblPer;
        int Progress = 0;
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> Frames;
    int CreatedCount = 0, DestroyedCount = 0;

    void Created(Window&) override { ++CreatedCount; }
    void Shown(Window&, bool) override {}
    void Hidden(Window&) override {}
    void Destroyed(Window&) override { ++DestroyedCount; }
    // Copies the values at the moment of the call, because the model goes on changing and its
    // window is gone by the time a test looks. The cast to a reference throws for a window of
    // another kind, so a test that shows one fails instead of recording nonsense.
    void Changed(Window& w) override {
        auto& m = dynamic_cast<MsgSorting&>(w);
        Frames.push_back({m.Caption, m.Tekst.Caption, m.lblPer.Caption, m.Progress.Value});
    }
};

class SortIndexTest : public ::testing::Test, public ProgramFixture {
protected:
    // The host has to be in place before a test opens a window, or the creation and first frames
    // would go unrecorded.
    SortIndexTest() { Prog.Windows.SetHost(&Host); }

    // A language database with its translation table and, unless `edition` is empty, the
    // version table.
    Database MakeDatabase(const std::string& table, const std::vector<std::string>& words,
                          std::optional<FieldValue::DateParts> edition = FieldValue::DateParts{1999, 6, 1},
                          bool indexed = false) {
        // The file is named after the table, so a second database for the same language in one
        // test needs the first one closed and removed.
        Database db = Database::Create(Dir.File(table + ".MDB"));
        db.CreateTable(table, {FieldDef::Long("Nr"), FieldDef::Text("XEntry"), FieldDef::Text("Opm")});
        Table t = db.OpenTable(table);
        // Numbers run from 1 in the order of `words`, so Nr tells later in which order records
        // were added, even when their words are the same.
        long nr = 0;
        for (const std::string& w : words) {
            t.AddNew();
            t.SetField("Nr", ++nr);
            t.SetField("XEntry", w);
            t.Update();
        }
        t.Close();
        // Without an edition there is no Versie table at all, which differs from a table without
        // records; the check is tested against both.
        if (edition) CreateVersionTable(db, edition->Year, edition->Month, edition->Day, indexed);
        return db;
    }

    // Walks the table along the Volgorde index and also checks that the ranks run 0, 1, 2 and so
    // on without gaps or repeats, so a caller comparing the words tests the numbering too.
    static std::vector<std::string> WordsInRankOrder(Database& db, const std::string& table) {
        Table t = db.OpenTable(table, true);
        t.SetIndex("Volgorde");
        std::vector<std::string> words;
        long expected = 0;
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
            EXPECT_EQ(t.Field("Volgorde").AsLong(), expected++);
            words.push_back(t.Field("XEntry").Text());
        }
        return words;
    }

    // Reads the first record of Versie, so the database must have been made with an edition.
    static bool IndexFlag(Database& db) {
        Table t = db.OpenTable("Versie", true);
        t.MoveFirst();
        return t.Field("Index").AsBool();
    }

    RecordingHost Host;
};

// ---- key order in the engine ----

struct OrderCase {
    const char* Code;
    std::vector<std::string> Words; // in alphabetical order of the language
};

// Compares neighbours only, which is enough because the order is transitive: the six words from
// "libro" to "mar" take five comparisons and place LL after the rest of L. The comparison is
// strict, so two words with equal keys fail as well.
TEST(SortKeyOrder, KeysSortInTheLanguagesAlphabeticalOrder) {
    const OrderCase cases[] = {
        {"DE",
         {"word", "Word", "wordbog", "zebra",
          "\xE6"
          "ble",
          "\xF8l", "\xE5r"}},
        {"ZW", {"zon", "\xE5r", "\xE4ta", "\xF6ra"}},
        {"EN", {"icecream", "ice-cream", "icecreams"}},
        {"AL", {"sy", "syri", "shtat", "sht\xEBpi", "shum\xEB", "t"}},
        {"SP", {"libro", "lobo", "luz", "llama", "lluvia", "mar"}},
        {"SP",
         {"nube",
          "\xF1"
          "and\xFA",
          "oro"}},
        {"SP", {"cura", "chico", "dama"}},
        {"NL",
         {"ijs",
          "\xFD"
          "zer",
          "jas"}},
        {"TS", {"hrad", "hu", "chata", "chyba", "i"}},
        {"HO", {"cukor", "csak", "d"}},
        {"TU",
         {"cam",
          "\xE7"
          "ay",
          "d"}},
        {"IJ",
         {"z",
          "\xFE"
          "ak",
          "\xE6"
          "fi",
          "\xF6l"}},
        {"PL", {"hak", "hulk", "chleb", "i"}},
        {"RU", {"pisat'", "pis'mo"}},
    };
    // Writing `i + 1 < size` rather than `i < size - 1` keeps an empty word list from wrapping the
    // unsigned size round to a huge number.
    for (const OrderCase& c : cases)
        for (std::size_t i = 0; i + 1 < c.Words.size(); ++i)
            EXPECT_LT(CompareIndexText(SortKey(c.Code, c.Words[i]), SortKey(c.Code, c.Words[i + 1])), 0)
                << c.Code << ": " << c.Words[i] << " before " << c.Words[i + 1];
}

// ---- creation ----

TEST_F(SortIndexTest, CreationRanksDanishWordsInKeyOrderWithCapitalsAfterLowerCase) {
    Database db = MakeDatabase("Danish", {"\xE5r", "Word", "zebra", "abe", "word", "\xF8l", "Abe",
                                          "\xE6"
                                          "ble",
                                          "ab-e"});
    CreateSortIndex(Prog, Prog.Data.Lang, "Danish", db, "DE");
    // "abe", "Abe" and "ab-e" share their letters and differ in the mark at the end of the key:
    // none, "!" for the capital, "#" for the hyphen. No mark sorts first, and "!" comes before
    // "#".
    EXPECT_EQ(WordsInRankOrder(db, "Danish"), (std::vector<std::string>{"abe", "Abe", "ab-e", "word", "Word", "zebra",
                                                                        "\xE6"
                                                                        "ble",
                                                                        "\xF8l", "\xE5r"}));

    Table t = db.OpenTable("Danish", true);
    t.SetIndex("CWoord");
    // A lookup must go through SortKey with the same language code as the creation, since CWoord
    // holds keys and not words.
    t.Seek("=", SortKey("DE", "Word"));
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("CWoord").Text(), "Qil&!");

    const auto indexes = db.TableIndexes("Danish");
    // Searches the list instead of comparing it whole, so neither the order of the indexes nor
    // further ones matter. The two definitions differ in their last flag, which is set for
    // Volgorde alone.
    EXPECT_NE(std::find(indexes.begin(), indexes.end(), IndexDef{"CWoord", {"CWoord"}, false, false}), indexes.end());
    EXPECT_NE(std::find(indexes.begin(), indexes.end(), IndexDef{"Volgorde", {"Volgorde"}, false, true}),
              indexes.end());
}

// Four records have the key "bank", so the key alone doesn't settle their order. The ranks must
// follow the order in which the CWoord index delivers them, or browsing by rank and by key would
// disagree. Here that is "ant" (6), the four equal words as added (1, 3, 5, 7), "Bank" (4) and
// "ban-k" (2).
TEST_F(SortIndexTest, RanksFollowTheKeyIndexAlsoAmongEqualKeys) {
    Database db = MakeDatabase("English", {"bank", "ban-k", "bank", "Bank", "bank", "ant", "bank"});
    BuildSortIndex(db, "English", "EN");
    Table t = db.OpenTable("English", true);
    t.SetIndex("CWoord");
    std::vector<long long> ranks, numbers;
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
        ranks.push_back(t.Field("Volgorde").AsLong());
        numbers.push_back(t.Field("Nr").AsLong());
    }
    EXPECT_EQ(ranks, (std::vector<long long>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(numbers, (std::vector<long long>{6, 1, 3, 5, 7, 4, 2}));
}

TEST_F(SortIndexTest, CreationShowsBothPhasesAndEveryRecordsProgress) {
    Database db = MakeDatabase("Spanish", {"llama", "nube",
                                           "\xF1"
                                           "and\xFA",
                                           "casa"});
    CreateSortIndex(Prog, Prog.Data.Lang, "Spanish", db, "SP");

    using Frame = RecordingHost::Frame;
    const std::string p1 = "Creating a sort index (phase 1 of 2) ...";
    const std::string p2 = "Creating a sort index (phase 2 of 2) ...";
    // Four records make steps of 25 %. The first frame of phase 2 still shows 100 %, because the
    // text changes before the first record of that phase resets the percentage.
    EXPECT_EQ(Host.Frames, (std::vector<Frame>{{"Wendra 4.2", p1, "", 0},
                                               {"Wendra 4.2", p1, "25 %", 25},
                                               {"Wendra 4.2", p1, "50 %", 50},
                                               {"Wendra 4.2", p1, "75 %", 75},
                                               {"Wendra 4.2", p1, "100 %", 100},
                                               {"Wendra 4.2", p2, "100 %", 100},
                                               {"Wendra 4.2", p2, "25 %", 25},
                                               {"Wendra 4.2", p2, "50 %", 50},
                                               {"Wendra 4.2", p2, "75 %", 75},
                                               {"Wendra 4.2", p2, "100 %", 100}}));
    // Events are let through once per record in each phase: 4 records times 2 phases. The calls
    // that open a phase add none.
    EXPECT_EQ(Shell.EventsLet, 8);
    EXPECT_EQ(Host.CreatedCount, 1);
    EXPECT_EQ(Host.DestroyedCount, 1);
    // The window must be gone from the program's list after creation, not merely hidden.
    EXPECT_EQ(Prog.Windows.Find(WindowKind::MsgSorting), nullptr);
    EXPECT_EQ(Shell.PointerHistory, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Normal}));
    EXPECT_EQ(WordsInRankOrder(db, "Spanish"), (std::vector<std::string>{"casa", "llama", "nube",
                                                                         "\xF1"
                                                                         "and\xFA"}));
}

TEST_F(SortIndexTest, EmptyTableEndsAtOnceWithoutShowingAPercentageAndSetsTheFlag) {
    Database db = MakeDatabase("Danish", {});
    // One answer for each of the two questions asked before creation starts.
    Shell.Answers = {MsgResult::Yes, MsgResult::Yes};
    EXPECT_TRUE(SortIndexUsable(Prog.Data, "Danish.MDB", db, "DE"));
    EXPECT_TRUE(IndexFlag(db));
    EXPECT_EQ(Shell.EventsLet, 0);
    // Guards the call to back() below, which is undefined on an empty vector; hence ASSERT, which
    // ends the test, instead of EXPECT.
    ASSERT_FALSE(Host.Frames.empty());
    for (const auto& f : Host.Frames) EXPECT_EQ(f.lblPer, "");
    EXPECT_EQ(Host.Frames.back().Tekst, "Creating a sort index (phase 2 of 2) ...");
    // The fields are added even when there are no records to rank.
    EXPECT_TRUE(db.OpenTable("Danish").HasField("Volgorde"));
}

TEST_F(SortIndexTest, FailedCreationLeavesTheTableAsItWas) {
    Database db = MakeDatabase("Danish", {"a", "b", "c"});
    // Throws from the progress callback after the second of three records in phase 2, when phase 1
    // is already complete. The exception must reach the caller and the key field must be gone
    // again, since a leftover CWoord would block the next creation.
    EXPECT_THROW(BuildSortIndex(db, "Danish", "DE",
                                [](int phase, std::int64_t done, std::int64_t) {
                                    if (phase == 2 && done == 2) throw WendraError(kErrDiskFullDb, "", "full");
                                }),
                 WendraError);
    EXPECT_FALSE(db.OpenTable("Danish").HasField("CWoord"));
    // Nothing half-made stands in the way of a new attempt.
    BuildSortIndex(db, "Danish", "DE");
    EXPECT_EQ(WordsInRankOrder(db, "Danish"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SortIndexTest, IndexLanguageDatabaseBuildsTheIndexAndSetsTheFlagWithoutWindows) {
    Database db = MakeDatabase("Albanian", {"t", "sht\xEBpi", "sy"});
    std::vector<std::tuple<int, std::int64_t, std::int64_t>> calls;
    IndexLanguageDatabase(
        db, "AL", [&](int phase, std::int64_t done, std::int64_t total) { calls.emplace_back(phase, done, total); });
    EXPECT_TRUE(IndexFlag(db));
    EXPECT_EQ(WordsInRankOrder(db, "Albanian"), (std::vector<std::string>{"sy", "sht\xEBpi", "t"}));
    // Each phase reports once with 0 done and then once per record, so three records give 4 calls
    // a phase and 8 in total.
    EXPECT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls.front(), std::make_tuple(1, std::int64_t{0}, std::int64_t{3}));
    EXPECT_EQ(calls.back(), std::make_tuple(2, std::int64_t{3}, std::int64_t{3}));
    EXPECT_TRUE(Shell.Messages.empty());
    // "ES" has no language database to index, and this route reports that by throwing, where
    // SortIndexUsable just returns false.
    EXPECT_THROW(IndexLanguageDatabase(db, "ES"), WendraError);
}

// ---- the check ----

TEST_F(SortIndexTest, CheckAsksTwiceThenCreatesTheIndexAndRecordsIt) {
    Database db = MakeDatabase("Danish", {"b", "a"});
    Shell.Answers = {MsgResult::Yes, MsgResult::Yes};
    // The path is used as text for the messages and for LastTestedFile; the database itself is
    // already open and lies elsewhere.
    EXPECT_TRUE(SortIndexUsable(Prog.Data, "/data/Danish.MDB", db, "DE"));
    ASSERT_EQ(Shell.Messages.size(), 2u);
    EXPECT_EQ(Shell.Messages[0].Text,
              "The file /data/Danish.MDB has no sort index yet. Do you want to have this index created now? ");
    EXPECT_EQ(Shell.Messages[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(Shell.Messages[0].Icon, MsgIcon::Question);
    EXPECT_EQ(Shell.Messages[1].Text, "Creating a sort index may take several hours for large files! \r"
                                      "Do you wish to proceed?");
    EXPECT_EQ(Shell.Messages[1].Icon, MsgIcon::Question);
    EXPECT_EQ(Shell.Messages[1].Title, "Wendra 4.2");
    EXPECT_TRUE(IndexFlag(db));
    EXPECT_EQ(WordsInRankOrder(db, "Danish"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Prog.Data.SortIndex.LastTestedFile, "/data/Danish.MDB");
}

TEST_F(SortIndexTest, DecliningEitherQuestionLeavesTheIndexUnusable) {
    for (const std::deque<MsgResult>& answers :
         {std::deque<MsgResult>{MsgResult::No}, std::deque<MsgResult>{MsgResult::Yes, MsgResult::No}}) {
        Shell.Messages.clear();
        // Both passes use the same file name. Without this reset the second would count as a
        // repeated check and return the earlier answer without asking.
        Prog.Data.SortIndex.LastTestedFile.clear();
        Database db = MakeDatabase("Danish", {"a"});
        Shell.Answers = answers;
        EXPECT_FALSE(SortIndexUsable(Prog.Data, "Danish.MDB", db, "DE"));
        // Each question answered is one message, and the closing notice adds one more: 2 when the
        // first question is declined, 3 when the second is.
        ASSERT_EQ(Shell.Messages.size(), answers.size() + 1);
        EXPECT_EQ(Shell.Messages.back().Text, "Without a sort index not all features will be available!");
        EXPECT_EQ(Shell.Messages.back().Icon, MsgIcon::Information);
        EXPECT_EQ(Shell.Messages.back().Buttons, MsgButtons::Ok);
        EXPECT_FALSE(IndexFlag(db));
        EXPECT_FALSE(db.OpenTable("Danish").HasField("CWoord"));
        // Closed and deleted so that the next pass can create Danish.MDB afresh.
        db.Close();
        std::filesystem::remove(Dir.File("Danish.MDB"));
    }
}

TEST_F(SortIndexTest, RepeatedCheckOfTheSameFileAsksNothingAndGivesTheEarlierAnswer) {
    Database db = MakeDatabase("Danish", {"a"});
    EXPECT_FALSE(SortIndexUsable(Prog.Data, "Danish.MDB", db, "DE")); // declined (no answers given)
    const std::size_t shown = Shell.Messages.size();
    EXPECT_FALSE(SortIndexUsable(Prog.Data, "Danish.MDB", db, "DE"));
    EXPECT_EQ(Shell.Messages.size(), shown);
    // Another file in between makes the next check of the first one ask again.
    Database other = MakeDatabase("Norwgian", {"b"}, FieldValue::DateParts{1999, 1, 1}, true);
    EXPECT_TRUE(SortIndexUsable(Prog.Data, "Norwgian.MDB", other, "DN"));
    EXPECT_FALSE(SortIndexUsable(Prog.Data, "Danish.MDB", db, "DE"));
    // The indexed Norwegian file adds no message, so the total is exactly two rounds of the Danish
    // ones.
    EXPECT_EQ(Shell.Messages.size(), 2 * shown);

    // Once created, the index stays usable for repeated checks.
    Shell.Answers = {MsgResult::Yes, MsgResult::Yes};
    // This check comes first on purpose: it makes the Norwegian file the last one tested.
    // Otherwise the Danish check below would repeat its earlier refusal and never use the answers.
    EXPECT_TRUE(SortIndexUsable(Prog.Data, "Norwgian.MDB", other, "DN"));
    EXPECT_TRUE(SortIndexUsable(Prog.Data, "Danish.MDB", db, "DE"));
    // Both answers are used up by now, so a renewed question would be declined and this check
    // would fail.
    EXPECT_TRUE(SortIndexUsable(Prog.Data, "Danish.MDB", db, "DE"));
    EXPECT_TRUE(IndexFlag(db));
}

TEST_F(SortIndexTest, DatabaseWithIndexIsUsableWithoutQuestions) {
    // The edition lies exactly on the oldest date accepted for Danish, so the limit itself counts
    // as new enough.
    Database db = MakeDatabase("Danish", {"a"}, FieldValue::DateParts{1998, 11, 29}, true);
    EXPECT_TRUE(SortIndexUsable(Prog.Data, "Danish.MDB", db, "DE"));
    EXPECT_TRUE(Shell.Messages.empty());
}

TEST_F(SortIndexTest, OldEditionIsReportedOncePerFileInARowAndUnusable) {
    // The oldest acceptable Danish edition is 29 November 1998.
    Database db = MakeDatabase("Danish", {"a"}, FieldValue::DateParts{1998, 11, 28}, true);
    // The index flag is set here, so the edition alone, one day too early, makes the file
    // unusable.
    EXPECT_FALSE(SortIndexUsable(Prog.Data, "C:/WDR/Danish.MDB", db, "DE"));
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Text,
              "The file C:/WDR/Danish.MDB is an old version, which may cause problems. You are recommended to "
              "replace it with a newer version (Sunday, November 29, 1998 or later).");
    EXPECT_EQ(Shell.Messages[0].Icon, MsgIcon::Exclamation);
    EXPECT_EQ(Shell.Messages[0].Buttons, MsgButtons::Ok);
    // The repeated check keeps the refusal but not the warning, so a user isn't told twice in a
    // row about one file.
    EXPECT_FALSE(SortIndexUsable(Prog.Data, "C:/WDR/Danish.MDB", db, "DE"));
    EXPECT_EQ(Shell.Messages.size(), 1u);
}

TEST_F(SortIndexTest, UnreadableVersionOrLanguageWithoutDatabaseIsUnusableWithoutMessages) {
    Database noVersion = MakeDatabase("Danish", {"a"}, std::nullopt);
    EXPECT_FALSE(SortIndexUsable(Prog.Data, "Danish.MDB", noVersion, "DE"));
    // The file counts as tested even though its version couldn't be read.
    EXPECT_EQ(Prog.Data.SortIndex.LastTestedFile, "Danish.MDB");

    Database emptyVersion = MakeDatabase("Swedish", {"a"}, std::nullopt);
    // A version table without records must be treated like a missing one.
    emptyVersion.CreateTable("Versie", {FieldDef::Date("Versie"), FieldDef::Boolean("Index")});
    EXPECT_FALSE(SortIndexUsable(Prog.Data, "Swedish.MDB", emptyVersion, "ZW"));

    // A marker value shows that a language without a database of its own returns before
    // LastTestedFile is touched.
    Prog.Data.SortIndex.LastTestedFile = "x";
    EXPECT_FALSE(SortIndexUsable(Prog.Data, "Esperant.MDB", noVersion, "ES"));
    EXPECT_EQ(Prog.Data.SortIndex.LastTestedFile, "x");
    EXPECT_TRUE(Shell.Messages.empty());
}

// A CWoord field without a set flag is what a broken-off creation would leave. The user is still
// asked twice, but creation then fails and the check turns that into false instead of an
// exception. Flag, window and pointer must end up as if nothing had been started.
TEST_F(SortIndexTest, UnfinishedEarlierCreationMakesTheIndexUnusable) {
    Database db = MakeDatabase("Danish", {"a"});
    db.AppendField("Danish", FieldDef::Text("CWoord"));
    Shell.Answers = {MsgResult::Yes, MsgResult::Yes};
    EXPECT_FALSE(SortIndexUsable(Prog.Data, "Danish.MDB", db, "DE"));
    EXPECT_EQ(Shell.Messages.size(), 2u); // the two questions, nothing of its own
    EXPECT_FALSE(IndexFlag(db));
    EXPECT_FALSE(db.OpenTable("Danish").HasField("Volgorde"));
    EXPECT_EQ(Prog.Windows.Find(WindowKind::MsgSorting), nullptr);
    EXPECT_EQ(Shell.CurrentPointer, Pointer::Normal);
}

TEST(LongDateText, NamesTheWeekdayAndMonth) {
    // The day is padded to two digits. The last case is a leap day in a century year, which exists
    // because 2000 is divisible by 400.
    EXPECT_EQ(LongDateText(1998, 12, 1), "Tuesday, December 01, 1998");
    EXPECT_EQ(LongDateText(1999, 3, 13), "Saturday, March 13, 1999");
    EXPECT_EQ(LongDateText(2000, 2, 29), "Tuesday, February 29, 2000");
}

} // namespace
} // namespace wendra
