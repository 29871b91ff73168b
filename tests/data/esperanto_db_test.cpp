/*
 * Writes small databases into a temporary directory and checks how they are opened, searched and
 * closed again. The fixture constructor writes the Esperanto, Dutch and English files; a test then
 * adds user dictionaries if it needs them, chooses a language pair and calls
 * OpenDictionaryDatabases. The results are spread over two places: the databases and tables in the
 * DictionaryDatabases object, and the flags for user dictionaries and an Esperanto target in
 * P.Data.Lookup. Two further groups need no program: one searches a translation table for an exact
 * word, the other creates a user dictionary and tries its unique index.
 */
#include "data/esperanto_db.h"

#include "data/dictionary_set.h"
#include "data/languages.h"
#include "data/sort_index.h"
#include "platform/database.h"
#include "script/letter_conversion.h"
#include "support/database_fixture.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wendra {
namespace {

// A data directory with ESPERANT.MDB, Dutch.MDB and English.MDB (both with a sort index) and,
// on request, user dictionaries.
class DictionaryDatabasesTest : public ::testing::Test {
protected:
    // Must stay declared before P: members are initialised in order of declaration, and P refers
    // to the program inside F.
    test::ProgramFixture F;
    Program& P = F.Prog;

    DictionaryDatabasesTest() {
        P.DataDir = F.Dir.Path();
        // The table is filled by hand, so these tests need neither a language list nor notes
        // files. The third column is the file base: "Esperant" leads to ESPERANT.MDB.
        P.Data.Lang.LanguageTable = {
            {"Esperanto", "ES", "Esperant"}, {"Dutch", "NL", "Dutch"}, {"English", "EN", "English"}};
        WriteEsperantoDatabase();
        WriteLanguageDatabase("Dutch");
        WriteLanguageDatabase("English");
    }

    void WriteEsperantoDatabase() {
        Database db = Database::Create(F.Dir.File("ESPERANT.MDB"));
        db.CreateTable("Esperanto", {FieldDef::Text("Entry"), FieldDef::Long("Nummer"), FieldDef::Memo("Descr")},
                       {{"Entry", {"Entry"}, false, false}});
        // The key covers Word and CaseFlag together, so one word can have several records as long
        // as their flags differ.
        db.CreateTable("Ambig", {FieldDef::Text("Word"), FieldDef::Text("CaseFlag", 1), FieldDef::Memo("Def")},
                       {{"PrimaryKey", {"Word", "CaseFlag"}, true, true}});
        db.CreateTable("AltSpellings", {FieldDef::Text("AltSpelling"), FieldDef::Text("StandaardSpelling")},
                       {{"PrimaryKey", {"AltSpelling"}, true, true}});
        db.CreateTable("LangConfig", {FieldDef::Text("LangName"), FieldDef::Text("BrowseFontName")},
                       {{"PrimaryKey", {"LangName"}, true, true}});
        Table t = db.OpenTable("Esperanto");
        // Entries are written in the stored letter code, where X stands for Ŝ and w for ŭ. Nummer
        // and Descr stay unset because no test here reads them.
        for (const char* e : {"Xipo", "bona", "awto"}) {
            t.AddNew();
            t.SetField("Entry", e);
            t.Update();
        }
    }

    // Leaves the translation table empty: the tests check that it opens under the right name and
    // index, not what it holds. The table is named after the file base, which is how "English" is
    // recognised later.
    void WriteLanguageDatabase(const std::string& base) {
        Database db = Database::Create(F.Dir.File(base + ".MDB"));
        db.CreateTable(base, {FieldDef::Long("Nummer"), FieldDef::Text("XEntry")},
                       {{"Index1", {"Nummer", "XEntry"}, false, false}});
        db.CreateTable("AltSpellings", {FieldDef::Text("AltSpelling"), FieldDef::Text("StandaardSpelling")},
                       {{"PrimaryKey", {"AltSpelling"}, true, true}});
        CreateVersionTable(db, 2024, 1, 1, true);
    }

    // Has to run before OpenDictionaryDatabases, which looks for the file while opening. Taking
    // the path from UserDictionaryPath keeps the name in step with the program. The database and
    // table are locals, so they are gone before the test opens the file again.
    void WriteUserDictionary(const std::string& code, const std::string& esperanto, const std::string& vertaling) {
        Database db = CreateUserDictionary(UserDictionaryPath(P.Data, code));
        Table t = db.OpenTable("UserDict");
        t.AddNew();
        t.SetField("Esperanto", esperanto);
        t.SetField("Vertaling", vertaling);
        t.Update();
    }

    // Call this before OpenDictionaryDatabases, which gets no codes as arguments and takes the
    // pair from P.
    void Pair(const char* source, const char* target) {
        P.SourceCode = source;
        P.TargetCode = target;
    }
};

TEST_F(DictionaryDatabasesTest, BetweenTwoLanguagesEverythingOpensInOrderWithTheSourceUserDictionary) {
    WriteUserDictionary("NL", "bona", "goed");
    Pair("NL", "EN");
    DictionaryDatabases dbs;
    bool filesOpened = false;
    // The callback runs in the middle of opening, so the state seen inside it fixes the order of
    // the steps.
    OpenDictionaryDatabases(P, P.Data.Lang, P.Data.SortIndex, P.Data.Lookup, dbs, [&] {
        // The dictionary files open after Ambig and before the target database.
        EXPECT_TRUE(dbs.Ambig.IsOpen());
        EXPECT_FALSE(dbs.TargetDb.IsOpen());
        filesOpened = true;
    });
    // Without this flag the expectations inside the callback would be skipped unnoticed if it were
    // not called.
    EXPECT_TRUE(filesOpened);
    EXPECT_TRUE(F.Shell.Messages.empty());
    EXPECT_EQ(dbs.EspTable.Index(), "Entry");
    EXPECT_TRUE(dbs.EspTable.ReadOnly());
    // LangConfig is the exception among the tables checked here: it must be writable, while the
    // dictionary tables are read-only.
    EXPECT_FALSE(dbs.LangConfig.ReadOnly());
    EXPECT_EQ(dbs.AltSpellings.Index(), "PrimaryKey");
    EXPECT_TRUE(dbs.SourceDb.IsOpen());
    EXPECT_TRUE(dbs.BrowseEnabled);
    EXPECT_FALSE(P.Data.Lookup.TargetIsEsperanto);
    ASSERT_TRUE(dbs.TransTableOpen);
    EXPECT_EQ(dbs.TransTable.Name(), "English");
    EXPECT_EQ(dbs.TransTable.Index(), "Index1");
    EXPECT_TRUE(P.Data.Lookup.SourceUserDictOpen);
    // The source words are Dutch, so the user dictionary is searched by its Vertaling field:
    // "goed" leads to "bona". When Esperanto is the source, the index is "Esperanto" instead.
    EXPECT_EQ(dbs.SourceUserDict.Index(), "Vertaling");
    EXPECT_TRUE(dbs.SourceUserDict.ReadOnly());
    // A language without a user dictionary file opens none and sets no flag.
    EXPECT_FALSE(P.Data.Lookup.TargetUserDictOpen);
    EXPECT_FALSE(dbs.TargetUserDb.IsOpen());

    LookupTables tables;
    // Bind hands out addresses of members of dbs, so the LookupTables must not be used after dbs
    // is gone. A user dictionary that was not opened is passed as nullptr, which users of the
    // tables have to test for.
    dbs.Bind(tables);
    EXPECT_EQ(tables.Ambig, &dbs.Ambig);
    EXPECT_EQ(tables.SourceUserDict, &dbs.SourceUserDict);
    EXPECT_EQ(tables.TargetUserDict, nullptr);

    dbs.Close();
    EXPECT_FALSE(dbs.EsperantoDb.IsOpen());
    EXPECT_FALSE(dbs.EspTable.IsOpen());
    EXPECT_FALSE(dbs.SourceUserDb.IsOpen());
    // Close must reset the flag along with the tables, or a later check of TransTableOpen would
    // lead to a closed table.
    EXPECT_FALSE(dbs.TransTableOpen);
}

TEST_F(DictionaryDatabasesTest, FromEsperantoTheEsperantoSpellingsAndTheTargetUserDictionary) {
    WriteUserDictionary("NL", "Xipo", "schip");
    Pair("ES", "NL");
    DictionaryDatabases dbs;
    OpenDictionaryDatabases(P, P.Data.Lang, P.Data.SortIndex, P.Data.Lookup, dbs);
    // Esperanto as the source needs no second source database, yet the alternative spellings and
    // browsing must still be available.
    EXPECT_FALSE(dbs.SourceDb.IsOpen());
    EXPECT_TRUE(dbs.AltSpellings.IsOpen());
    EXPECT_TRUE(dbs.BrowseEnabled);
    EXPECT_FALSE(P.Data.Lookup.SourceUserDictOpen);
    ASSERT_TRUE(P.Data.Lookup.TargetUserDictOpen);
    Table& user = dbs.TargetUserDict;
    EXPECT_EQ(user.Index(), "Esperanto");
    user.Seek("=", "Xipo");
    // An ASSERT, because without a match there is no record whose fields the next lines could
    // read.
    ASSERT_FALSE(user.NoMatch());
    // Ŝ stored as "X" reads back as Ŝ, not as ŝ or X.
    EXPECT_EQ(EsperantoLettersToNumbers(user.Field("Esperanto").AsText()), (CharText{171, 67, 74, 73}));
    EXPECT_EQ(user.Field("Vertaling").AsText(), "schip");
}

TEST_F(DictionaryDatabasesTest, IntoEsperantoNoTranslationTableAndNoTargetUserDictionary) {
    Pair("NL", "ES");
    DictionaryDatabases dbs;
    OpenDictionaryDatabases(P, P.Data.Lang, P.Data.SortIndex, P.Data.Lookup, dbs);
    EXPECT_TRUE(P.Data.Lookup.TargetIsEsperanto);
    EXPECT_TRUE(dbs.TargetDb.IsOpen()); // the Esperanto database under its file base
    EXPECT_FALSE(dbs.TransTableOpen);
    // Flag and table are checked apart, as code may rely on either of them.
    EXPECT_FALSE(dbs.TransTable.IsOpen());
    EXPECT_FALSE(P.Data.Lookup.TargetUserDictOpen);
}

TEST_F(DictionaryDatabasesTest, AMissingOrJetDatabaseIsReportedByNameAndEndsTheProgram) {
    Pair("NL", "EN");
    // The constructor has already written this file. ESPERANT.MDB remains, so opening gets past it
    // and fails at the source database.
    std::filesystem::remove(F.Dir.File("Dutch.MDB"));
    DictionaryDatabases dbs;
    EXPECT_THROW(OpenDictionaryDatabases(P, P.Data.Lang, P.Data.SortIndex, P.Data.Lookup, dbs), ProgramEnd);
    ASSERT_EQ(F.Shell.Messages.size(), 1u);
    EXPECT_EQ(F.Shell.Messages[0].Text, "File " + F.Dir.File("Dutch.MDB") + " cannot be opened (BASIC error:  3024)");
    EXPECT_EQ(F.Shell.Messages[0].Icon, MsgIcon::Stop);
    EXPECT_TRUE(F.Shell.Ended);

    // The second case needs a program of its own, since F has already ended and holds a message.
    // Its language table stays empty, which does no harm because opening stops at the Esperanto
    // database.
    test::ProgramFixture G;
    G.Prog.DataDir = G.Dir.Path();
    G.Prog.SourceCode = "ES";
    G.Prog.TargetCode = "NL";
    // Imitates the start of a Jet file, which has this text at offset 4. The zero bytes are built
    // by count because a literal starting with '\0' would give an empty string.
    std::string jet = std::string(4, '\0') + "Standard Jet DB" + std::string(2000, '\0');
    G.Dir.Write("ESPERANT.MDB", jet);
    DictionaryDatabases other;
    EXPECT_THROW(OpenDictionaryDatabases(G.Prog, G.Prog.Data.Lang, G.Prog.Data.SortIndex, G.Prog.Data.Lookup, other),
                 ProgramEnd);
    ASSERT_EQ(G.Shell.Messages.size(), 1u);
    // Just the path and the word "Jet" are checked, so the rest of the message can be reworded
    // freely.
    EXPECT_NE(G.Shell.Messages[0].Text.find(G.Dir.File("ESPERANT.MDB")), std::string::npos);
    EXPECT_NE(G.Shell.Messages[0].Text.find("Jet"), std::string::npos);
}

TEST(SeekExactWord, TakesTheExactWordAfterItsCapitalisedTwinButNeverAnotherWord) {
    test::TempDir dir;
    // Each record is number, word and remark; the remark tells which record was found. "Bank" and
    // "bank" are equal to an index that ignores case, so a plain seek can stop at the wrong one of
    // the two.
    Database db = test::WriteTranslationDatabase(dir.File("Dutch.MDB"), "Dutch",
                                                 {{1, "Bank", "capital"},
                                                  {1, "bank", "exact"},
                                                  {1, "banken", "other"},
                                                  {2, "Rijn", "capital"},
                                                  {2, "rijnen", "other"}});
    Table t = db.OpenTable("Dutch");
    // Keys follow the fields of the index: the word alone for XEntry, number and word for Index1.
    // The word comes last in both, which the trace text below relies on. {2, "bank"} fails because
    // that word is stored under number 1.
    struct Case {
        const char* Index;
        std::vector<FieldValue> Keys;
        const char* Found; // Opm of the record used; nullptr: not found
    } cases[] = {
        {"XEntry", {"bank"}, "exact"},    {"XEntry", {"Bank"}, "capital"}, {"Index1", {1, "bank"}, "exact"},
        {"XEntry", {"rijn"}, nullptr}, // only its twin, then another word
        {"Index1", {2, "RIJN"}, nullptr}, {"XEntry", {"ban"}, nullptr},    {"Index1", {2, "bank"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Index) + " " + c.Keys.back().AsText());
        // The seek works on the current index, so it has to be set to match the keys of each case.
        t.SetIndex(c.Index);
        bool found = SeekExactWord(t, "XEntry", c.Keys);
        EXPECT_EQ(found, c.Found != nullptr);
        // Both are tested so that a wrong result is reported above instead of reading a missing
        // record or comparing with a null pointer.
        if (found && c.Found) {
            EXPECT_EQ(t.Field("Opm").AsText(), c.Found);
        }
    }
}

TEST(UserDictionary, CreatedWithAUniquePrimaryIndexThatIgnoresCase) {
    test::TempDir dir;
    Database db = CreateUserDictionary(dir.File("NL00.MDB"));
    // The field of the primary index is required.
    EXPECT_EQ(db.TableFields("UserDict"),
              (std::vector<FieldDef>{{"Esperanto", FieldType::Text, 60, true}, FieldDef::Text("Vertaling", 60)}));
    // Esperanto is the primary, unique index, so a word has one record. Vertaling is not unique,
    // so several Esperanto words may share a translation.
    EXPECT_EQ(db.TableIndexes("UserDict"), (std::vector<IndexDef>{{"Esperanto", {"Esperanto"}, true, true},
                                                                  {"Vertaling", {"Vertaling"}, false, false}}));
    Table t = db.OpenTable("UserDict");
    t.SetIndex("Esperanto");
    // The second word differs from the first in case alone and must be refused as a duplicate key.
    for (const char* word : {"awto", "AWTO"}) {
        t.AddNew();
        t.SetField("Esperanto", word);
        t.SetField("Vertaling", "auto");
        if (word[0] == 'a') {
            t.Update();
        } else {
            EXPECT_THROW(t.Update(), WendraError);
            // The refused record is still being added after the exception; cancelling drops it
            // before the table is used again.
            t.CancelUpdate();
        }
    }
    EXPECT_EQ(t.RecordCount(), 1);
    t.Seek("=", "awto");
    // ŭ stored as "w" reads back as ŭ.
    EXPECT_EQ(EsperantoLettersToNumbers(t.Field("Esperanto").AsText()), (CharText{59, 224, 78, 73}));
}

} // namespace
} // namespace wendra
