#include "data/dictionary_set.h"

#include "support/program_fixture.h"

#include "data/dictionary_lookups.h"
#include "platform/database.h"
#include "platform/files.h"
#include "support/dictionary_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace wendra {
namespace {

using test::Ascii;
using test::Chars;
using test::FixtureEntry;

// A Program over a data directory with Esperanto, Dutch, English and Thai, and helpers that
// write dictionary sets and databases into it.
class DictionarySetTest : public ::testing::Test {
protected:
    test::ProgramFixture F;
    DictionarySet Set;
    ResultRows Rows; // the rows of the last lookup

    DictionarySetTest() {
        F.Prog.DataDir = F.Dir.Path();
        F.Prog.Data.Lang.LanguageTable = {{"Esperanto", "ES", "Esperant"},
                                          {"Dutch", "NL", "Dutch"},
                                          {"English", "EN", "English"},
                                          {"Thai", "TH", "Thai"}};
    }

    void WriteSet(const std::string& base, const std::vector<FixtureEntry>& entries, bool transcriptions = false) {
        test::WriteFixtureSet(F.Dir.Path(), base, entries, transcriptions);
    }
    void WriteDutch() {
        WriteSet("Dutch", {{"hundo", "hond", {"hond"}},
                           {"banko", "bank", {"bank"}},
                           {"banko1", "bank;zitbank", {"bank", "zitbank"}},
                           {"kato", "kat", {"kat", "poes"}},
                           {"Parizo", "Parijs", {"Parijs"}}});
    }
    void WriteEnglish() {
        WriteSet("English", {{"hundo", "dog", {"dog"}}, {"banko", "bank", {"bank"}}, {"Parizo", "Paris", {"Paris"}}});
    }
    void Open(const std::string& source, const std::string& target, bool practice = false) {
        F.Prog.SourceCode = source;
        F.Prog.TargetCode = target;
        OpenDictionarySet(F.Prog.Data, Set, practice);
    }

    LookupFlags& Flags() { return F.Prog.Data.Lookup; }

    std::vector<std::string> Headwords() const {
        std::vector<std::string> out;
        for (const ResultRow& row : Rows) out.push_back(Ascii(row.Headword));
        return out;
    }
    std::vector<std::string> Translations() const {
        std::vector<std::string> out;
        for (const ResultRow& row : Rows) out.push_back(Ascii(row.Translation));
        return out;
    }
};

TEST_F(DictionarySetTest, OpeningFixesTheModeAndOpensTheFilesOfThePair) {
    WriteDutch();
    WriteEnglish();
    struct Case {
        std::string Source, Target;
        bool Practice;
        int Mode;
        bool IntoEsperanto;
        std::string TargetAfter;
        bool SourceIndex, SourceTranslations, TargetEntries;
    };
    const std::vector<Case> cases = {
        {"ES", "NL", false, 1, false, "NL", false, false, true}, {"NL", "ES", false, 2, true, "NL", true, true, false},
        {"NL", "NL", false, 2, false, "NL", true, true, false},  {"NL", "EN", false, 3, false, "EN", true, false, true},
        {"NL", "EN", true, 3, false, "EN", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source + "-" + c.Target);
        Open(c.Source, c.Target, c.Practice);
        EXPECT_EQ(F.Prog.Data.Lookup.LookupMode, c.Mode);
        EXPECT_EQ(F.Prog.Data.Lookup.IntoEsperanto, c.IntoEsperanto);
        EXPECT_EQ(F.Prog.TargetCode, c.TargetAfter);
        EXPECT_FALSE(F.Prog.Data.Lookup.TranscriptionOpen);
        EXPECT_EQ(Set.Source.ES0 != nullptr && Set.Source.ES2 && Set.Source.VO0, c.SourceIndex);
        EXPECT_EQ(Set.Source.VO2 != nullptr, c.SourceTranslations);
        EXPECT_EQ(Set.Target.VO0 && Set.Target.VO1 && Set.Target.VO2, c.TargetEntries);
        EXPECT_EQ(Set.ErrorFile != nullptr, c.Practice);
    }
    EXPECT_TRUE(F.Shell.Messages.empty());
    EXPECT_TRUE(Set.ErrorFileEmpty);

    // The practice error file tells whether errors were recorded.
    std::vector<unsigned char> errors{3, 0, 0, 0, 9, 0, 0, 0};
    F.Dir.WriteBytes("EN-NL.ERR", errors);
    Open("NL", "EN", true);
    EXPECT_FALSE(Set.ErrorFileEmpty);
}

TEST_F(DictionarySetTest, MissingFileEndsTheProgramWithAMessageNamingIt) {
    WriteDutch();
    WriteEnglish();
    std::filesystem::remove(F.Dir.File("English.VO1"));
    EXPECT_THROW(Open("NL", "EN"), ProgramEnd);
    ASSERT_EQ(F.Shell.Messages.size(), 1u);
    EXPECT_EQ(F.Shell.Messages[0].Text, "File " + F.Dir.File("English.VO1") + " cannot be opened (BASIC error:  53)");
    EXPECT_EQ(F.Shell.Messages[0].Icon, MsgIcon::Stop);
    EXPECT_EQ(F.Shell.Messages[0].Title, "Wendra 4.2");
    EXPECT_TRUE(F.Shell.Ended);
}

TEST_F(DictionarySetTest, LanguageWithTranscriptionsOpensThemAndTheyReplaceTheTranslation) {
    WriteSet("Thai", {{"hundo", "<thai dog>", {}, "maa"}, {"kato", "<thai cat>", {}, "meew"}}, true);
    Open("ES", "TH");
    EXPECT_TRUE(F.Prog.Data.Lookup.TranscriptionOpen);
    auto row = LookupEsperantoWord(Flags(), Set, Chars("kato"));
    ASSERT_TRUE(row);
    EXPECT_EQ(Ascii(row->Translation), "<thai cat>");

    F.Prog.Data.Lookup.UitvLatijns = true;
    EXPECT_TRUE(TranscriptionUsed(Flags(), Set));
    row = LookupEsperantoWord(Flags(), Set, Chars("kato"));
    ASSERT_TRUE(row);
    EXPECT_EQ(Ascii(row->Translation), "meew");
    EXPECT_EQ(row->Translation.size(), 4u);

    F.Prog.Data.Lookup.BatchReading = true; // word lists and practice read the script itself
    EXPECT_FALSE(TranscriptionUsed(Flags(), Set));
    row = LookupEsperantoWord(Flags(), Set, Chars("hundo"));
    ASSERT_TRUE(row);
    EXPECT_EQ(Ascii(row->Translation), "<thai dog>");

    // Between two national languages the transcription replaces the target's text too.
    F.Prog.Data.Lookup.BatchReading = false;
    WriteDutch();
    Open("NL", "TH");
    Rows = LookupViaEsperanto(Flags(), Set, Chars("poes"));
    EXPECT_EQ(Translations(), (std::vector<std::string>{"meew"}));
    F.Prog.Data.Lookup.UitvLatijns = false;
    Rows = LookupViaEsperanto(Flags(), Set, Chars("poes"));
    EXPECT_EQ(Translations(), (std::vector<std::string>{"<thai cat>"}));

    std::filesystem::remove(F.Dir.File("Thai.TR1"));
    EXPECT_THROW(Open("ES", "TH"), ProgramEnd);
    EXPECT_EQ(F.Shell.LastMessage(), "File " + F.Dir.File("Thai.TR1") + " cannot be opened (BASIC error:  53)");
}

TEST_F(DictionarySetTest, EsperantoWordLookupFindsTheTranslationOrReportsNotFound) {
    WriteDutch();
    Open("ES", "NL");
    auto row = LookupEsperantoWord(Flags(), Set, Chars("banko1"));
    ASSERT_TRUE(row);
    EXPECT_EQ(Ascii(row->Headword), "banko1");
    EXPECT_EQ(Ascii(row->Translation), "bank;zitbank");
    EXPECT_EQ(row->Translation.size(), 12u);
    row = LookupEsperantoWord(Flags(), Set, Chars("hundo"));
    ASSERT_TRUE(row);
    EXPECT_EQ(Ascii(row->Translation), "hond");
    EXPECT_FALSE(LookupEsperantoWord(Flags(), Set, Chars("hund")));
    EXPECT_FALSE(LookupEsperantoWord(Flags(), Set, Chars("zzz")));
    EXPECT_FALSE(LookupEsperantoWord(Flags(), Set, Chars("")));
}

// Entries are sorted, so only the entry after a word's own can begin with the word and go on
// (a numbered homonym, a longer word); the last entry has none after it.
TEST_F(DictionarySetTest, OnlyTheEntryAfterAWordsOwnCanContinueIt) {
    WriteSet("Dutch", {{"ban", "verbod", {"verbod"}},
                       {"banko", "bank", {"bank"}},
                       {"banko1", "bank;zitbank", {"bank", "zitbank"}},
                       {"hundo", "hond", {"hond"}},
                       {"kato", "kat", {"kat"}}});
    Open("ES", "NL");
    const std::pair<const char*, bool> cases[] = {
        {"ban", true}, {"banko", true}, {"banko1", false}, {"hundo", false}, {"kato", false}};
    for (const auto& [word, mayContinue] : cases) {
        SCOPED_TRACE(word);
        auto row = LookupEsperantoWord(Flags(), Set, Chars(word));
        ASSERT_TRUE(row);
        EXPECT_EQ(EntriesMayContinue(Set, row->Record, Chars(word)), mayContinue);
    }
}

// Numbered homonyms sort after the word's longer forms that go on with a letter, so they need
// not follow the word's own entry; a word without them, continued or not, has none to search.
TEST_F(DictionarySetTest, HomonymsMayExistOnlyWhenAnEntryLiesBetweenTheFirstAndTheNinth) {
    WriteSet("Dutch", {{"ban", "verbod", {"verbod"}},
                       {"banko", "bank", {"bank"}},
                       {"banko1", "bank;zitbank", {"bank", "zitbank"}},
                       {"kato", "kat", {"kat"}},
                       {"katolika", "katholiek", {"katholiek"}},
                       {"kato2", "kater", {"kater"}},
                       {"kato9a", "tuin", {"tuin"}},
                       {"muso", "muis", {"muis"}},
                       {"musoj", "muizen", {"muizen"}},
                       {"pomo", "appel", {"appel"}},
                       {"pomo9", "appelboom", {"appelboom"}},
                       {"vato", "watten", {"watten"}},
                       {"vato1a", "watt", {"watt"}},
                       {"zzz", "z", {"z"}}});
    Open("ES", "NL");
    const std::pair<const char*, bool> cases[] = {
        {"ban", false},    // followed by banko only
        {"banko", true},   // banko1 right after it
        {"banko1", false}, // banko11 .. banko19 are not there
        {"kato", true},    // kato2 after katolika
        {"kato9", false},  // kato9a sorts before kato91
        {"muso", false},   // musoj sorts before muso1
        {"pomo", true},    // the ninth only
        {"vato", true},    // vato1a lies between vato1 and vato9, though it is none of them
        {"zzz", false},    // the last entry
        {"aaa", false},    // not an entry at all
    };
    for (const auto& [word, may] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(HomonymsMayExist(Set, Chars(word)), may);
        // Where there may be none, the nine searches find none either.
        for (char d = '1'; !may && d <= '9'; ++d)
            EXPECT_FALSE(LookupEsperantoWord(Flags(), Set, Chars(word + std::string(1, d))));
    }
}

TEST_F(DictionarySetTest, ReservedOnlyEntryFileFindsNothingInModesOneAndThree) {
    WriteDutch();
    WriteSet("English", {});
    Open("ES", "EN");
    EXPECT_FALSE(LookupEsperantoWord(Flags(), Set, Chars("hundo")));
    Open("NL", "EN");
    Rows = LookupViaEsperanto(Flags(), Set, Chars("hond"));
    EXPECT_EQ(Translations(), (std::vector<std::string>{"?"}));
}

// An entry file without its reserved record, or cut inside a record, and an index or pointer
// file cut inside a record, are damaged: the set is not opened and the program ends.
TEST_F(DictionarySetTest, ARecordFileCutShortIsReportedAsDamaged) {
    const std::pair<const char*, std::string> cases[] = {{"English.VO0", ""},
                                                         {"English.VO0", std::string(15, '\0')},
                                                         {"Dutch.ES0", ""},
                                                         {"Dutch.ES0", std::string(7, '\0')},
                                                         {"Dutch.ES2", std::string(6, '\0')}};
    for (const auto& [file, bytes] : cases) {
        SCOPED_TRACE(file);
        WriteDutch();
        WriteSet("English", {});
        F.Dir.Write(file, bytes);
        F.Shell.Messages.clear();
        EXPECT_THROW(Open("NL", "EN"), ProgramEnd);
        EXPECT_TRUE(F.Prog.EndedOnError);
        ASSERT_EQ(F.Shell.Messages.size(), 1u);
        EXPECT_EQ(F.Shell.Messages[0].Text,
                  "The file " + F.Dir.Path() + file + " could not be read (BASIC error:  62, Input past end of file).");
    }
}

TEST_F(DictionarySetTest, LookupsOnASetWithoutTheirFilesFindNothing) {
    EXPECT_TRUE(LookupViaEsperanto(Flags(), Set, Chars("hond")).empty()); // nothing opened yet
    EXPECT_FALSE(LookupEsperantoWord(Flags(), Set, Chars("hundo")));
    WriteDutch();
    Open("ES", "NL"); // mode 1 opens no index
    EXPECT_TRUE(LookupNationalWord(Flags(), Set, Chars("hond")).empty());
    Open("NL", "ES"); // mode 2 opens no target files
    EXPECT_FALSE(LookupEsperantoWord(Flags(), Set, Chars("hundo")));
}

TEST_F(DictionarySetTest, NationalWordLeadsToItsHeadwordsAndIntoEsperantoToTheirTexts) {
    WriteDutch();
    Open("NL", "ES");
    Rows = LookupNationalWord(Flags(), Set, Chars("bank"));
    ASSERT_EQ(Rows.size(), 2u);
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"banko", "banko1"}));
    EXPECT_EQ(Translations(), (std::vector<std::string>{"bank", "bank;zitbank"}));
    EXPECT_EQ(Rows[1].Headword.size(), 6u);
    // .VO0 records: banko is entry 2 (record 3) after Parizo (capitals sort first).
    EXPECT_EQ(Rows[0].Record, 3);
    EXPECT_EQ(Rows[1].Record, 4);

    EXPECT_TRUE(LookupNationalWord(Flags(), Set, Chars("honden")).empty());
}

TEST_F(DictionarySetTest, ViaEsperantoTranslatesEachHeadwordRetriesWithoutHomonymDigitAndMarksMissingOnes) {
    WriteDutch();
    WriteEnglish();
    Open("NL", "EN");
    Rows = LookupViaEsperanto(Flags(), Set, Chars("bank"));
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"banko", "banko1"}));
    // English lacks banko1: the headword without its digit is found.
    EXPECT_EQ(Translations(), (std::vector<std::string>{"bank", "bank"}));

    Rows = LookupViaEsperanto(Flags(), Set, Chars("poes"));
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"kato"}));
    ASSERT_EQ(Rows.size(), 1u);
    EXPECT_EQ(Rows[0].Translation, (CharText{kCharQuestionMark}));
    EXPECT_EQ(Rows[0].Translation, NotFoundMark());
    EXPECT_TRUE(IsNotFoundMark(Rows[0].Translation));

    // A numbered headword missing with and without its digit.
    WriteSet("Dutch", {{"bordo1", "plank", {"plank"}}});
    Open("NL", "EN");
    Rows = LookupViaEsperanto(Flags(), Set, Chars("plank"));
    EXPECT_EQ(Translations(), (std::vector<std::string>{"?"}));

    EXPECT_TRUE(LookupViaEsperanto(Flags(), Set, Chars("vogel")).empty());
}

TEST_F(DictionarySetTest, MoreThanSixtyPointersGiveSixtyResults) {
    std::vector<FixtureEntry> entries;
    for (int i = 0; i < 70; ++i) entries.push_back({"e" + std::to_string(100 + i), "t", {"veel"}});
    WriteSet("Dutch", entries);
    Open("NL", "ES");
    EXPECT_EQ(LookupNationalWord(Flags(), Set, Chars("veel")).size(), static_cast<std::size_t>(kMaxResults));
}

TEST_F(DictionarySetTest, CorruptIndexIsAReadErrorNotACrash) {
    // An entry number beyond .VO0: the files agree in size, the read finds it.
    WriteDutch();
    std::vector<unsigned char> es2(4 * 7, 0x7f);
    F.Dir.WriteBytes("Dutch.ES2", es2);
    Open("NL", "ES");
    try {
        LookupNationalWord(Flags(), Set, Chars("kat"));
        FAIL() << "no error";
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), kErrInputPastEnd);
        EXPECT_EQ(e.File(), F.Dir.File("Dutch.VO0"));
    }
}

// Record files and their text files end together; a file cut at a record boundary, a text file
// cut short or a last record pointing past its text file is reported as damaged when the set
// opens, naming the short file.
TEST_F(DictionarySetTest, FilesThatDoNotEndTogetherAreReportedWhenTheSetOpens) {
    struct Case {
        const char* Why;
        std::function<void()> Damage;
        const char* Named;
    };
    const Case cases[] = {
        {"the last pointer count runs past .ES2",
         [&] {
             auto es0 = ReadWholeFile(F.Dir.File("Dutch.ES0"));
             es0[es0.size() - 1] = 200;
             F.Dir.WriteBytes("Dutch.ES0", std::vector<unsigned char>(es0.begin(), es0.end()));
         },
         "Dutch.ES2"},
        {"an empty text file", [&] { F.Dir.Write("Dutch.VO1", ""); }, "Dutch.VO1"},
        {".VO0 cut at a record boundary",
         [&] { std::filesystem::resize_file(F.Dir.File("Dutch.VO0"), 2 * kEntryRecordLength); }, "Dutch.VO0"},
        {".ES0 cut at a record boundary",
         [&] { std::filesystem::resize_file(F.Dir.File("Dutch.ES0"), kIndexRecordLength); }, "Dutch.ES0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        WriteDutch();
        c.Damage();
        F.Shell.Messages.clear();
        EXPECT_THROW(Open("NL", "ES"), ProgramEnd);
        ASSERT_EQ(F.Shell.Messages.size(), 1u);
        EXPECT_EQ(F.Shell.Messages[0].Text,
                  "The file " + F.Dir.File(c.Named) + " could not be read (BASIC error:  62, Input past end of file).");
    }
}

TEST_F(DictionarySetTest, PlaceNamesAreFoundAndAnEmptyOrAbsentSetGivesNothing) {
    WriteSet("TOPONYMS", {{"Parizo", "Paris", {"Paris", "Parijs"}}, {"Londono", "London", {"London", "Londen"}}});
    WriteDutch();
    Open("NL", "ES");
    Rows = LookupPlaceName(Flags(), F.Prog.DataDir, Chars("Londen"));
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"Londono"}));
    EXPECT_EQ(Translations(), (std::vector<std::string>{"London"}));
    auto text = LookupEsperantoPlaceName(Flags(), F.Prog.DataDir, Chars("Parizo"));
    ASSERT_TRUE(text);
    EXPECT_EQ(Ascii(*text), "Paris");
    EXPECT_FALSE(LookupEsperantoPlaceName(Flags(), F.Prog.DataDir, Chars("Romo")));

    // An empty set is remembered: later calls return at once, even when the files reappear.
    WriteSet("TOPONYMS", {});
    EXPECT_TRUE(LookupPlaceName(Flags(), F.Prog.DataDir, Chars("Londen")).empty());
    EXPECT_TRUE(F.Prog.Data.Lookup.PlaceNamesEmpty);
    std::filesystem::remove(F.Dir.File("TOPONYMS.VO0"));
    F.Dir.Write("TOPONYMS.VO0", "");
    EXPECT_FALSE(LookupEsperantoPlaceName(Flags(), F.Prog.DataDir, Chars("Parizo")));
    EXPECT_TRUE(F.Prog.Data.Lookup.EsperantoPlaceNamesEmpty);
    WriteSet("TOPONYMS", {{"Parizo", "Paris", {"Paris"}}});
    EXPECT_TRUE(LookupPlaceName(Flags(), F.Prog.DataDir, Chars("Paris")).empty());

    // An installation without place names is no error.
    test::ProgramFixture other;
    other.Prog.DataDir = other.Dir.Path();
    EXPECT_TRUE(LookupPlaceName(other.Prog.Data.Lookup, other.Prog.DataDir, Chars("Paris")).empty());
    EXPECT_FALSE(LookupEsperantoPlaceName(other.Prog.Data.Lookup, other.Prog.DataDir, Chars("Parizo")));
    EXPECT_TRUE(other.Shell.Messages.empty());
}

// ---- the database steps: the ambiguity filter and the user dictionary ----

class DictionaryTablesTest : public DictionarySetTest {
protected:
    Database Esperant;
    Table Ambig;

    void WriteAmbig(const std::vector<std::tuple<std::string, std::string, std::string>>& rows) {
        Esperant = Database::Create(F.Dir.File("ESPERANT.MDB"));
        Esperant.CreateTable("Ambig", {FieldDef::Text("Word"), FieldDef::Text("CaseFlag", 1), FieldDef::Text("Def")},
                             {{"PrimaryKey", {"Word", "CaseFlag"}, true, true}});
        Table t = Esperant.OpenTable("Ambig");
        for (const auto& [word, flag, def] : rows) {
            t.AddNew();
            t.SetField("Word", word);
            t.SetField("CaseFlag", flag);
            t.SetField("Def", def);
            t.Update();
        }
        t.Close();
        Ambig = Esperant.OpenTable("Ambig", true);
        Ambig.SetIndex("PrimaryKey");
        Set.Tables.Ambig = &Ambig;
    }
};

TEST_F(DictionaryTablesTest, AmbiguityFilterRemovesRejectedResultsButKeepsASingleOne) {
    WriteSet("Dutch", {{"banko", "bank", {"bank", "oever"}},
                       {"banko1", "bank", {"bank"}},
                       {"bordo", "oever", {"oever"}},
                       {"kato", "kat", {"kat"}},
                       {"Kato", "Kat", {"Kat"}},
                       {"rando", "rand;oever", {"oever", "rand"}}});
    WriteAmbig({{"banko", "n", "geldbank"}, {"bordo", "n", "*rand van water"}, {"rando", "n", "x"}, {"kato", "j", ""}});
    WriteEnglish();
    Open("NL", "EN");

    Rows = LookupNationalWord(Flags(), Set, Chars("bank"));
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"banko1"}));
    ASSERT_EQ(Rows.size(), 1u);
    EXPECT_EQ(Rows[0].Record, 4); // banko1 is record 4 (after Kato and banko)

    // banko, bordo and rando all rejected
    EXPECT_TRUE(LookupNationalWord(Flags(), Set, Chars("oever")).empty());

    Rows = LookupNationalWord(Flags(), Set, Chars("rand")); // a single rejected result stays
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"rando"}));

    Rows = LookupNationalWord(Flags(), Set, Chars("kat")); // the row is for a capitalised word
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"kato"}));

    F.Prog.Data.Lookup.TargetIsEsperanto = true; // a definition with "*" keeps the word then
    Rows = LookupNationalWord(Flags(), Set, Chars("oever"));
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"bordo"}));

    F.Prog.Data.Lookup.BatchReading = true;
    Rows = LookupNationalWord(Flags(), Set, Chars("oever"));
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"banko", "bordo", "rando"}));
    // The export reads with BatchReading set and asks the filter itself.
    EXPECT_FALSE(PassesAmbiguityFilter(Flags(), Set, Chars("banko")));
    EXPECT_TRUE(PassesAmbiguityFilter(Flags(), Set, Chars("bordo")));
    EXPECT_TRUE(PassesAmbiguityFilter(Flags(), Set, Chars("banko1")));
}

class UserDictTest : public DictionarySetTest {
protected:
    Database SourceDb, TargetDb;
    Table SourceTable, TargetTable;

    static void Fill(Database& db, const std::vector<std::pair<std::string, std::string>>& rows) {
        db.CreateTable("UserDict", {FieldDef::Text("Esperanto"), FieldDef::Text("Vertaling")},
                       {{"Esperanto", {"Esperanto"}, true, true}, {"Vertaling", {"Vertaling"}, false, false}});
        Table t = db.OpenTable("UserDict");
        for (const auto& [eo, word] : rows) {
            t.AddNew();
            t.SetField("Esperanto", eo);
            t.SetField("Vertaling", word);
            t.Update();
        }
    }
    // Creates the user dictionary file `name` and opens UserDict read-only on `index`.
    Table* OpenDict(Database& db, Table& table, const std::string& name, const std::string& index,
                    const std::vector<std::pair<std::string, std::string>>& rows) {
        db = Database::Create(F.Dir.File(name));
        Fill(db, rows);
        table = db.OpenTable("UserDict", true);
        table.SetIndex(index);
        return &table;
    }
    void OpenSourceDict(const std::vector<std::pair<std::string, std::string>>& rows) {
        Set.Tables.SourceUserDict = OpenDict(SourceDb, SourceTable, "NL00.MDB", "Vertaling", rows);
        F.Prog.Data.Lookup.SourceUserDictOpen = true;
    }
    void OpenTargetDict(const std::vector<std::pair<std::string, std::string>>& rows) {
        Set.Tables.TargetUserDict = OpenDict(TargetDb, TargetTable, "EN00.MDB", "Esperanto", rows);
        F.Prog.Data.Lookup.TargetUserDictOpen = true;
    }
};

TEST_F(UserDictTest, ReverseMatchesAreAppendedInModeTwoWithTheTypedWordAsTranslation) {
    WriteDutch();
    Open("NL", "ES");
    // "Xipo" is Ŝipo in the letter code; "hundeto" and "dogo" also translate "hond".
    OpenSourceDict({{"hundeto", "hond"}, {"Xipo", "schip"}, {"dogo", "hond"}, {"katido", "honden"}});
    Rows = LookupNationalWord(Flags(), Set, Chars("hond"));
    AddUserDictMatches(Flags(), Set, Chars("hond"), Rows);
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"hundo", "hundeto", "dogo"}));
    EXPECT_EQ(Translations(), (std::vector<std::string>{"hond", "hond", "hond"}));

    // A word only the user dictionary knows: its rows follow no dictionary result.
    Rows = LookupNationalWord(Flags(), Set, Chars("schip"));
    EXPECT_TRUE(Rows.empty());
    AddUserDictMatches(Flags(), Set, Chars("schip"), Rows);
    ASSERT_EQ(Rows.size(), 1u);
    EXPECT_EQ(Rows[0].Headword, (CharText{171, 67, 74, 73})); // Ŝipo, with a capital Ŝ

    Rows = LookupNationalWord(Flags(), Set, Chars("kat"));
    AddUserDictMatches(Flags(), Set, Chars("kat"), Rows);
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"kato"}));
}

TEST_F(UserDictTest, ModeThreeAddsReverseMatchesAndTheTargetsOwnTranslations) {
    WriteDutch();
    WriteEnglish();
    Open("NL", "EN");
    OpenSourceDict({{"dogo", "hond"}});
    OpenTargetDict({{"hundo", "hound"}, {"dogo", "doggy"}});
    Rows = LookupViaEsperanto(Flags(), Set, Chars("hond"));
    // hundo (dictionary), dogo (source user dictionary, missing in English: "?"), then the
    // target user dictionary's translations of both.
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"hundo", "dogo", "hundo", "dogo"}));
    EXPECT_EQ(Translations(), (std::vector<std::string>{"dog", "?", "hound", "doggy"}));
}

} // namespace
} // namespace wendra
