/*
 * Checks how the list of installed languages is read and what the program derives from a language
 * code. Most loading tests write a list file with the fixture, let Load run LoadLanguageTable on
 * that directory, and then look at the language table, the two list boxes and the preselected row.
 * The environment has to be set before loading, because the preselection depends on it. The later
 * tests query functions that map a code to file names, scripts, sort rules and database editions;
 * codes are case-sensitive there.
 */
#include "data/languages.h"

#include "platform/controls.h"
#include "platform/errors.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using test::LanguageLine;
using test::ProgramFixture;

// What one load gives back: both filled lists and the preselected row, which is -1 if the user's
// language is not listed.
struct Loaded {
    int Preselect;
    ListBox From, To;
};

// The list file and environment must be ready before this call. If loading ends the program, the
// exception leaves here without a Loaded, so such tests look at the fixture's shell instead.
Loaded Load(ProgramFixture& f) {
    f.Prog.DataDir = f.Dir.Path();
    Loaded l{};
    l.Preselect = LoadLanguageTable(f.Prog.Data, l.From, l.To);
    return l;
}

TEST(LoadLanguageTable, FillsTheTableAndBothListsInFileOrder) {
    ProgramFixture f;
    f.WriteLanguageList(test::DefaultLanguages());
    Loaded l = Load(f);
    ASSERT_EQ(f.Prog.Data.Lang.LanguageTable.size(), 5u);
    EXPECT_EQ(f.Prog.Data.Lang.LanguageTable[1].Code, "NL");
    EXPECT_EQ(f.Prog.Data.Lang.LanguageTable[1].FileBase, "Dutch");
    EXPECT_EQ(l.From.Items, l.To.Items);
    EXPECT_EQ(l.From.Items[0], "Esperanto");
    EXPECT_EQ(FileBaseOf(f.Prog.Data, "DU"), "German");
    // An unknown code gives an empty file base, not an error.
    EXPECT_EQ(FileBaseOf(f.Prog.Data, "XX"), "");
}

TEST(LoadLanguageTable, LeavesOutLanguagesWithoutNotesFile) {
    ProgramFixture f;
    f.WriteLanguageList(test::DefaultLanguages());
    // The language is still in the list file, but its missing notes make the loader drop the row.
    // Later rows move up: French goes from row 4 to row 3.
    std::filesystem::remove(f.Dir.File("German.INF"));
    Loaded l = Load(f);
    EXPECT_EQ(f.Prog.Data.Lang.LanguageTable.size(), 4u);
    EXPECT_EQ(l.From.Items, (std::vector<std::string>{"Esperanto", "Dutch", "English", "French"}));
}

TEST(LoadLanguageTable, FindsNotesInTheLanguageDirectory) {
    ProgramFixture f;
    f.WriteLanguageList({{"Dutch", "NL", "Dutch"}}, -1, false);
    // Notes may also lie in a subdirectory named after the file base. LanguageDir then returns
    // that directory with a closing slash; English has none here, so it gets the data directory
    // itself.
    f.Dir.Write("Dutch/Dutch.INF", "0\r\n");
    Load(f);
    ASSERT_EQ(f.Prog.Data.Lang.LanguageTable.size(), 1u);
    EXPECT_EQ(LanguageDir(f.Prog.Data, "Dutch"), f.Dir.Path() + "Dutch/");
    EXPECT_EQ(LanguageDir(f.Prog.Data, "English"), f.Dir.Path());
}

// "de_DE.UTF-8" is reduced to "de", which gives the code DU, found in row 3. Japanese has no code,
// so nothing is selected. The part after the dot may be absent, as in "en_GB".
TEST(LoadLanguageTable, PreselectsTheRowOfTheUsersLanguage) {
    struct Case {
        std::string Lang;
        int Want;
    } cases[] = {{"de_DE.UTF-8", 3}, {"nl_NL.UTF-8", 1}, {"ja_JP.UTF-8", -1}, {"en_GB", 2}};
    for (const auto& c : cases) {
        // A fresh fixture for each case keeps the environment and files of one from affecting the
        // next.
        ProgramFixture f;
        f.Env.Vars["LANG"] = c.Lang;
        f.WriteLanguageList(test::DefaultLanguages());
        Loaded l = Load(f);
        EXPECT_EQ(l.Preselect, c.Want) << c.Lang;
        EXPECT_EQ(l.From.ListIndex, c.Want);
        EXPECT_EQ(l.To.ListIndex, c.Want);
    }
}

TEST(LoadLanguageTable, TheLaterOfTwoRowsWithTheDefaultCodeWins) {
    ProgramFixture f;
    f.Env.Vars["LANG"] = "nl_BE.UTF-8";
    f.WriteLanguageList({{"Dutch", "NL", "Dutch"}, {"English", "EN", "English"}, {"Flemish", "NL", "Flemish"}});
    // Rows 0 and 2 both have the code NL. The result 2 shows that a code may occur twice and that
    // the last match counts.
    EXPECT_EQ(Load(f).Preselect, 2);
}

TEST(LoadLanguageTable, LanguageVariablesAreTakenInOrder) {
    ProgramFixture f;
    // LANGUAGE comes before LC_ALL and LANG, and the first entry of its list "fr:en" is taken. The
    // next case shows LC_MESSAGES coming before LANG.
    f.Env.Vars = {{"LANGUAGE", "fr:en"}, {"LC_ALL", "de_DE"}, {"LANG", "nl_NL"}};
    EXPECT_EQ(DefaultLanguageCode(f.Prog.Data), "FR");
    f.Env.Vars = {{"LC_MESSAGES", "pl_PL"}, {"LANG", "nl_NL"}};
    EXPECT_EQ(DefaultLanguageCode(f.Prog.Data), "PL");
    f.Env.Vars = {};
    EXPECT_EQ(DefaultLanguageCode(f.Prog.Data), "EN"); // "eng" read through a three-character buffer
    f.Env.Decimal = ",";
    // Called for its side effect: it also stores the decimal separator of the environment in the
    // language state.
    DefaultLanguageCode(f.Prog.Data);
    EXPECT_EQ(f.Prog.Data.Lang.DecimalSeparator, ",");
}

TEST(LoadLanguageTable, ACountBeyondTheRecordsIsAReadErrorThatEndsTheProgram) {
    ProgramFixture f;
    // The file claims nine rows but has five, so reading runs out of data at the sixth. The
    // message must name the file and the error number.
    f.WriteLanguageList(test::DefaultLanguages(), 9);
    EXPECT_THROW(Load(f), ProgramEnd);
    EXPECT_TRUE(f.Shell.Ended);
    ASSERT_EQ(f.Shell.Messages.size(), 1u);
    EXPECT_NE(f.Shell.Messages[0].Text.find("VORTARO.GEG"), std::string::npos);
    EXPECT_NE(f.Shell.Messages[0].Text.find("62"), std::string::npos);
}

TEST(LoadLanguageTable, ACountBelowTheRecordsIgnoresTheRest) {
    ProgramFixture f;
    // The count at the top of the file decides how many rows are read, not the end of the file:
    // two of the five are used.
    f.WriteLanguageList(test::DefaultLanguages(), 2);
    Load(f);
    EXPECT_EQ(f.Prog.Data.Lang.LanguageTable.size(), 2u);
}

TEST(LoadLanguageTable, AMissingListIsReportedAndEndsTheProgram) {
    ProgramFixture f;
    // The fixture starts without a list file, so nothing is written before loading.
    EXPECT_THROW(Load(f), ProgramEnd);
    ASSERT_EQ(f.Shell.Messages.size(), 1u);
    EXPECT_EQ(f.Shell.Messages[0].Text, "The file " + f.Dir.Path() + "VORTARO.GEG could not be opened.");
    EXPECT_EQ(f.Shell.Messages[0].Icon, MsgIcon::Exclamation);
}

TEST(LoadLanguageTable, RefusesFileBasesAndCodesThatAreNotPlainFileNames) {
    ProgramFixture f;
    // This call supplies the notes file for Dutch; the list it writes is replaced by the next
    // statement.
    f.WriteLanguageList({{"Dutch", "NL", "Dutch"}});
    f.Dir.Write("VORTARO.GEG",
                "3\r\n\"Dutch\",\"NL\",\"Dutch\"\r\n\"Evil\",\"EV\",\"../etc\"\r\n\"Slash\",\"/x\",\"Dutch\"\r\n");
    Load(f);
    ASSERT_EQ(f.Prog.Data.Lang.LanguageTable.size(), 1u);
    EXPECT_EQ(f.Prog.Data.Lang.LanguageTable[0].Code, "NL");
    // One message for each refused row: "Evil" has a path as its file base, "Slash" has a slash in
    // its code. Both values become parts of file names. Loading then goes on with the valid rows.
    EXPECT_EQ(f.Shell.Messages.size(), 2u);
    EXPECT_FALSE(f.Shell.Ended);
}

TEST(LoadLanguageTable, CodesAreCutOrPaddedToTwoCharacters) {
    ProgramFixture f;
    f.WriteLanguageList({{"Dutch", "NLD", "Dutch"}, {"Other", "X", "Other"}});
    // "NLD" becomes "NL" and "X" becomes "X " with a space, so a stored code has exactly two
    // characters and a lookup must use the padded form.
    Load(f);
    EXPECT_EQ(f.Prog.Data.Lang.LanguageTable[0].Code, "NL");
    EXPECT_EQ(f.Prog.Data.Lang.LanguageTable[1].Code, "X ");
}

TEST(LanguageCodes, PerCodeTables) {
    // "Ld" and "LD" are different codes. The digits keep their files apart even where the file
    // system ignores case.
    EXPECT_EQ(UserDictFileName("Ld"), "Ld01.MDB");
    EXPECT_EQ(UserDictFileName("LD"), "LD00.MDB");
    EXPECT_EQ(UserDictFileName("Bv"), "Bv01.MDB");
    EXPECT_EQ(UserDictFileName("AF"), "AF00.MDB");

    EXPECT_EQ(PrimaryScript("RU"), kScriptCyrillic);
    EXPECT_EQ(PrimaryScript("NG"), kScriptGreek);
    EXPECT_EQ(PrimaryScript("YI"), kScriptHebrew);
    EXPECT_EQ(PrimaryScript("PE"), kScriptArabic);
    EXPECT_EQ(PrimaryScript("SA"), kScriptDevanagari);
    EXPECT_EQ(PrimaryScript("IG"), kScriptIrish);
    EXPECT_EQ(PrimaryScript("NL"), kScriptLatin);

    EXPECT_EQ(TranscriptionKind("TH"), 2);
    EXPECT_EQ(TranscriptionKind("PE"), 2);
    EXPECT_EQ(TranscriptionKind("RU"), 0);

    EXPECT_TRUE(HasSortedDatabase("Bv"));
    EXPECT_FALSE(HasSortedDatabase("BV"));
    EXPECT_FALSE(HasSortedDatabase("ES"));
    EXPECT_EQ(SortRuleOf("NL"), SortRule::Dutch);
    EXPECT_EQ(SortRuleOf("ZW"), SortRule::FinnishSwedish);

    auto edition = DatabaseEdition("FR");
    // The edition is optional, so it is asserted before its fields are read; HE below has none.
    ASSERT_TRUE(edition);
    EXPECT_EQ(edition->TableName, "French");
    EXPECT_EQ(edition->Day, 19);
    EXPECT_EQ(edition->Month, 12);
    EXPECT_EQ(edition->Year, 1997);
    EXPECT_FALSE(DatabaseEdition("HE"));
}

// SortedDatabaseOf combines the fixed table with the installed list. Welsh is missing from the
// fixed table, so its file base serves as the table name.
TEST(LanguageCodes, ALanguageListedWithoutTraitsOfItsOwnHasItsFileBaseAsSortedTable) {
    ProgramFixture f;
    f.WriteLanguageList({{"Esperanto", "ES", "Esperant"}, {"Welsh", "CY", "Welsh"}, {"Dutch", "NL", "Dutch"}});
    Load(f);
    const LanguageState& lang = f.Prog.Data.Lang;
    auto welsh = SortedDatabaseOf(lang, "CY");
    ASSERT_TRUE(welsh);
    EXPECT_EQ(welsh->TableName, "Welsh");
    EXPECT_EQ(welsh->Year, 0); // any edition is accepted
    auto dutch = SortedDatabaseOf(lang, "NL");
    ASSERT_TRUE(dutch);
    EXPECT_EQ(dutch->TableName, "Dutch");
    // The name "Dutch" would also follow from the file base; the year shows that the entry came
    // from the fixed table.
    EXPECT_EQ(dutch->Year, 1998);
    EXPECT_FALSE(SortedDatabaseOf(lang, "ES")); // the pivot has its own database
    EXPECT_FALSE(SortedDatabaseOf(lang, "HE")); // a row of its own without a sorted table
    EXPECT_FALSE(SortedDatabaseOf(lang, "XX")); // not installed
    EXPECT_FALSE(HasSortedDatabase("CY"));      // the fixed table alone does not know it
}

TEST(LanguageCodes, ThirtyFourCodesHaveASortedDatabase) {
    int count = 0;
    // Tries all 128 x 128 pairs of characters, so codes that differ in case count separately.
    // Adding a language to the fixed table means changing the number below.
    for (int a = 0; a < 128; ++a)
        for (int b = 0; b < 128; ++b)
            if (HasSortedDatabase(std::string{static_cast<char>(a), static_cast<char>(b)})) ++count;
    EXPECT_EQ(count, 34);
}

TEST(LanguageCodes, UserLanguagePrefixes) {
    // The codes are the program's own and not the ISO ones: "de" gives DU and "sv" gives ZW.
    EXPECT_EQ(CodeForLanguagePrefix("de"), "DU");
    EXPECT_EQ(CodeForLanguagePrefix("sv"), "ZW");
    EXPECT_EQ(CodeForLanguagePrefix("sr"), "SK");
    EXPECT_EQ(CodeForLanguagePrefix("DE"), ""); // the prefixes are lower case
    EXPECT_EQ(CodeForLanguagePrefix("ja"), "");
}

TEST(EnableScripts, SetsTheScriptsOfEachSide) {
    // As a source, Thai enables its own script alone; as a target it adds Latin and phonetic.
    // Yiddish is the exception among the non-Latin targets here, with no Latin.
    struct Case {
        ScriptSide Side;
        std::string Code;
        std::vector<int> Want;
    } cases[] = {
        {kSourceSide, "TH", {kScriptThai}},
        {kTargetSide, "TH", {kScriptLatin, kScriptThai, kScriptPhonetic}},
        {kTargetSide, "LO", {kScriptLatin, kScriptLao, kScriptPhonetic}},
        {kTargetSide, "YI", {kScriptHebrew}},
        {kSourceSide, "RU", {kScriptCyrillic}},
        {kTargetSide, "RU", {kScriptLatin, kScriptCyrillic}},
        {kTargetSide, "PE", {kScriptLatin, kScriptArabic}},
        {kSourceSide, "NL", {kScriptLatin}},
        {kTargetSide, "NL", {kScriptLatin}},
    };
    for (const auto& c : cases) {
        ProgramFixture f;
        // Starts from a cleared table, so that whatever is set afterwards comes from
        // EnableScripts.
        f.Prog.Data.Lang.ClearScriptAvailable();
        EnableScripts(f.Prog.Data, c.Side, c.Code);
        // Scripts are numbered from 1. Checking all of them also catches a script that was enabled
        // by mistake.
        for (int script = 1; script <= kScriptCount; ++script) {
            bool want = std::find(c.Want.begin(), c.Want.end(), script) != c.Want.end();
            EXPECT_EQ(f.Prog.Data.Lang.ScriptAvailable[c.Side][script], want)
                << c.Code << " side " << c.Side << " script " << script;
        }
        // Catches a call that writes to the wrong side or to both.
        const ScriptSide other = c.Side == kSourceSide ? kTargetSide : kSourceSide;
        EXPECT_FALSE(f.Prog.Data.Lang.ScriptAvailable[other][PrimaryScript(c.Code)]);
    }
}

} // namespace
} // namespace wendra
